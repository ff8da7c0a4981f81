#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace durorave::artwork {

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;

// Every picture is drawn at a scale of 1 or 2: at 2 it covers the same
// logical size in twice the pixels each way, for screens with a device pixel
// ratio of 2, and is drawn there at full resolution, not enlarged.

// The 52 card faces, 13 columns (Ace .. King) by 4 rows (Clubs, Diamonds,
// Hearts, Spades), rendered from an SVG card deck.
QImage CardFaces(const QString& deckPath, int scale = 1);
// Black with white corners (one logical pixel): the card's transparent part.
QImage CardMask(int scale = 1);
QImage CardBack(int scale = 1);

// The five chip faces side by side (Red, Blue, White, Green, Yellow) and the
// disc mask they share.
QImage ChipFaces(int scale = 1);
QImage ChipMask(int scale = 1);

// A side view of a pile of chips on the table's green; number 1 .. 5.
QImage ChipPile(int number, int scale = 1);

// What lies on the lobby's felt, as SVG on a transparent ground of 288 x 191
// units: a royal flush in spades from the card deck, chips and the title. The
// program draws the felt and this over it at the screen's resolution.
QByteArray LobbyScene(const QString& deckPath);

// The program's icon, `size` pixels square, rendered from its SVG.
QImage Icon(const QString& svgPath, int size);

}  // namespace durorave::artwork
