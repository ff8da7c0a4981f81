#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <stdexcept>

#include "palette.h"
#include "pictures.h"

namespace durorave::artwork {

// The KDE "Standard" deck lays its cards out on a 72 x 96 pixel grid, each
// card 71 x 96, so a card element renders one to one into a strip cell, and
// at scale 2 from the same vectors into a cell of twice the size.
QImage CardFaces(const QString& deckPath, int scale) {
  QSvgRenderer deck(deckPath);
  if (!deck.isValid())
    throw std::runtime_error("cannot read the card deck " + deckPath.toStdString());

  static constexpr std::array<const char*, 13> kValues = {
      "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};
  static constexpr std::array<const char*, 4> kSuits = {"club", "diamond", "heart", "spade"};

  const int width = kCardWidth * scale;
  const int height = kCardHeight * scale;
  QImage strip(13 * width, 4 * height, QImage::Format_RGB32);
  // Outside the rounded outline the card stays black, so its corner pixels are black.
  strip.fill(Qt::black);
  QPainter painter(&strip);
  for (int suit = 0; suit < 4; ++suit) {
    for (int value = 0; value < 13; ++value) {
      const QString id = QStringLiteral("%1_%2").arg(kValues[value], kSuits[suit]);
      const QRectF bounds = deck.boundsOnElement(id);
      if (bounds.size() != QSizeF(kCardWidth, kCardHeight)) {
        throw std::runtime_error("the deck has no 71 x 96 card " + id.toStdString());
      }
      deck.render(&painter, id, QRectF(value * width, suit * height, width, height));
    }
  }
  painter.end();

  // The deck's inks; magenta and green stay unused so that the soft edges of
  // red pips and black outlines fall to red, white or black.
  const QList<QRgb> inks = {qRgb(255, 255, 255), qRgb(0, 0, 0),   qRgb(255, 0, 0),
                            qRgb(255, 255, 0),   qRgb(0, 0, 255), qRgb(0, 255, 0)};
  return Quantize(strip, inks, CardFacePalette());
}

}  // namespace durorave::artwork
