#pragma once

#include <QString>
#include <cstdint>

#include "core/card.h"

namespace durorave {

// The card widget's own value and suit order, which differs from the game's.
enum class TCardValue : uint8_t {
  Ace,
  Deuce,
  Three,
  Four,
  Five,
  Six,
  Seven,
  Eight,
  Nine,
  Ten,
  Jack,
  Queen,
  King
};
enum class TCardSuit : uint8_t { Clubs, Diamonds, Hearts, Spades };

struct CardFace {
  TCardValue Value = TCardValue::Ace;
  TCardSuit Suit = TCardSuit::Clubs;
  friend bool operator==(const CardFace&, const CardFace&) = default;
};

// The picture of a dealt card (rank 2..14, or 1 for an ace; suit 1..4).
CardFace FaceOf(Card card);

// What a screen reader says for a card on the table: "Ace of Spades", or
// "card face down" while its back shows.
QString SpokenName(CardFace face, bool faceUp);

}  // namespace durorave
