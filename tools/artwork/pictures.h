#pragma once

#include <QImage>
#include <QString>

namespace durorave::artwork {

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;

// The 52 card faces, 13 columns (Ace .. King) by 4 rows (Clubs, Diamonds,
// Hearts, Spades), rendered from an SVG card deck.
QImage CardFaces(const QString& deckPath);
// Black with white corner pixels: the corners are the card's transparent part.
QImage CardMask();
QImage CardBack();

// The five chip faces side by side (Red, Blue, White, Green, Yellow) and the
// disc mask they share.
QImage ChipFaces();
QImage ChipMask();

// A side view of a pile of chips on the table's green; number 1 .. 5.
QImage ChipPile(int number);

// The lobby's background, drawn with the card faces and chips generated before.
QImage LobbyPicture(const QImage& cardFaces, const QImage& chipFaces);

}  // namespace durorave::artwork
