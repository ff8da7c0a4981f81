#pragma once

#include <QString>

#include "table/card.h"

namespace durorave {

// Which picture of the card strip shows a card.
struct CardPicture {
  TCardValue Value = TCardValue::Ace;
  TCardSuit Suit = TCardSuit::Clubs;
  friend bool operator==(const CardPicture&, const CardPicture&) = default;
};

// The one place where the game's card (rank 2..14 or 1 for an ace, suit 1..4
// Diamonds, Clubs, Hearts, Spades) becomes the strip's column and row.
CardPicture PictureOf(Card card);

// What a screen reader says for a card on the table: "Ace of Spades", or
// "card face down" while its back shows.
QString CardSpokenName(CardPicture picture, bool faceUp);

}  // namespace durorave
