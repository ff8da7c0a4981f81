#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <array>
#include <stdexcept>

#include "chip_disc.h"
#include "chip_piles.h"
#include "pictures.h"

namespace durorave::artwork {

namespace {

constexpr QSize kLobbySize(288, 191);

// The deck's element for a card of the strip's order (value 0 the Ace).
QString CardElement(int value) {
  static constexpr std::array<const char*, 13> kValues = {
      "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};
  return QStringLiteral("%1_spade").arg(kValues[value]);
}

// A royal flush in spades, fanned out from a point below the cards, drawn
// from the deck's own vectors.
void DrawCardFan(QPainter& painter, QSvgRenderer& deck) {
  constexpr std::array<int, 5> kValues = {9, 10, 11, 12, 0};  // Ten .. King, Ace
  const QPointF pivot(200, 205);
  for (int i = 0; i < static_cast<int>(kValues.size()); ++i) {
    const QString id = CardElement(kValues[i]);
    if (deck.boundsOnElement(id).size() != QSizeF(kCardWidth, kCardHeight))
      throw std::runtime_error("the deck has no 71 x 96 card " + id.toStdString());
    painter.save();
    painter.translate(pivot);
    painter.rotate(-28 + 14 * i);
    painter.translate(-kCardWidth * 0.8 / 2, -130);
    painter.scale(0.8, 0.8);
    // A soft shadow on the felt under each card.
    painter.fillRect(QRectF(3, 3, kCardWidth, kCardHeight), QColor(0, 0, 30, 90));
    deck.render(&painter, id, QRectF(0, 0, kCardWidth, kCardHeight));
    painter.restore();
  }
}

// Half of the ring between radii `from` and `to` round the origin: the upper
// left half (towards the light) or the lower right one.
QPainterPath HalfRing(double from, double to, bool upperLeft) {
  const double start = upperLeft ? 45 : 225;
  QPainterPath half;
  half.arcMoveTo(QRectF(-to, -to, 2 * to, 2 * to), start);
  half.arcTo(QRectF(-to, -to, 2 * to, 2 * to), start, 180);
  half.arcTo(QRectF(-from, -from, 2 * from, 2 * from), start + 180, -180);
  half.closeSubpath();
  return half;
}

// A chip lying flat, as the chip faces draw it: the body, the engraved ring
// shaded against the light, the raised rim lit by it.
void DrawChipFace(QPainter& painter, const ChipColours& colours, QPointF centre, double diameter) {
  const double r = kChipSize / 2.0;
  painter.save();
  painter.translate(centre);
  painter.scale(diameter / kChipSize, diameter / kChipSize);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(colours.body));
  painter.drawEllipse(QPointF(0, 0), r, r);
  for (const bool upperLeft : {true, false}) {
    painter.fillPath(HalfRing(kRingFrom, kRingTo, upperLeft),
                     QColor(upperLeft ? colours.dark : colours.light));
    painter.fillPath(HalfRing(kRimFrom, r, upperLeft),
                     QColor(upperLeft ? colours.light : colours.dark));
  }
  painter.restore();
}

// Two chips lying flat: a yellow one and a blue one.
void DrawLooseChips(QPainter& painter) {
  for (auto [type, where] : {std::pair{4, QPointF(112, 150)}, std::pair{1, QPointF(128, 161)}})
    DrawChipFace(painter, kChipColours[type], where + QPointF(13, 13), 26);
}

void DrawChipStack(QPainter& painter) {
  const QList<PileChip> chips = {{QColor(200, 0, 0), 0},     {QColor(0, 60, 200), 1},
                                 {QColor(20, 20, 20), -1},   {QColor(200, 0, 0), 0.5},
                                 {QColor(0, 150, 60), -0.5}, {QColor(0, 60, 200), 1.5},
                                 {QColor(200, 0, 0), 0},     {QColor(255, 140, 0), 0.5}};
  DrawChipPile(painter, QPointF(262, 186), 40, 14, 5, chips, TopMark::TwentyFive, true);
}

// The title in a brush-written face, gold with a dark edge, as outlines: the
// program shows it without the font.
void DrawTitle(QPainter& painter) {
  const QString family = QStringLiteral("AR PL UKai TW");
  if (!QFontDatabase::families().contains(family)) {
    throw std::runtime_error("the font \"AR PL UKai TW\" is missing (Debian fonts-arphic-ukai)");
  }
  QFont font(family);
  font.setPixelSize(52);
  QPainterPath title;
  title.addText(QPointF(180, 52), font, QStringLiteral("賭神"));
  painter.save();
  painter.fillPath(title.translated(2, 2), QColor(0, 0, 20, 160));
  QLinearGradient gold(0, 8, 0, 50);
  gold.setColorAt(0, QColor(255, 240, 140));
  gold.setColorAt(0.5, QColor(255, 200, 40));
  gold.setColorAt(1, QColor(200, 120, 0));
  painter.setPen(QPen(QColor(110, 20, 0), 1.2));
  painter.setBrush(gold);
  painter.drawPath(title);
  painter.restore();
}

}  // namespace

QByteArray LobbyScene(const QString& deckPath) {
  QSvgRenderer deck(deckPath);
  if (!deck.isValid())
    throw std::runtime_error("cannot read the card deck " + deckPath.toStdString());
  QBuffer svg;
  svg.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&svg);
  generator.setSize(kLobbySize);
  generator.setViewBox(QRect(QPoint(0, 0), kLobbySize));
  generator.setTitle(QStringLiteral("Durorave lobby"));
  generator.setDescription(
      QStringLiteral("A royal flush in spades, chips and the title, over the lobby's felt"));
  QPainter painter(&generator);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawLooseChips(painter);
  DrawCardFan(painter, deck);
  DrawChipStack(painter);
  DrawTitle(painter);
  painter.end();
  return svg.data();
}

}  // namespace durorave::artwork
