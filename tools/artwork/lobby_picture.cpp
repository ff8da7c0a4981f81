#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "chip_disc.h"
#include "chip_piles.h"
#include "pictures.h"

namespace durorave::artwork {

namespace {

constexpr QSize kLobbySize(288, 191);

// Blue baize: a vignette with a fine fixed grain, the same on every build;
// the grain is one device pixel fine at every scale.
void DrawFelt(QImage& image, int scale) {
  QPainter painter(&image);
  painter.scale(scale, scale);
  QRadialGradient light(QPointF(170, 100), 220);
  light.setColorAt(0, QColor(20, 70, 170));
  light.setColorAt(1, QColor(5, 20, 70));
  painter.fillRect(QRect(QPoint(0, 0), kLobbySize), light);
  painter.end();
  uint32_t seed = 20250611u;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int grain = static_cast<int>(seed >> 29) - 4;
      const QColor c = QColor::fromRgb(image.pixel(x, y));
      image.setPixel(
          x, y,
          qRgb(std::clamp(c.red() + grain, 0, 255), std::clamp(c.green() + grain, 0, 255),
               std::clamp(c.blue() + 2 * grain, 0, 255)));
    }
  }
}

// One card of the strip with see-through corners, ready to be turned.
QImage CardOf(const QImage& faces, int value, int suit, int scale) {
  const int width = kCardWidth * scale;
  const int height = kCardHeight * scale;
  QImage card = faces.copy(value * width, suit * height, width, height)
                    .convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool cornerX = x < scale || x >= width - scale;
      const bool cornerY = y < scale || y >= height - scale;
      if (cornerX && cornerY) card.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  return card;
}

// A royal flush in spades, fanned out from a point below the cards.
void DrawCardFan(QPainter& painter, const QImage& faces, int scale) {
  constexpr int kSpades = 3;
  constexpr std::array<int, 5> kValues = {9, 10, 11, 12, 0};  // Ten .. King, Ace
  const QPointF pivot(200, 205);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < static_cast<int>(kValues.size()); ++i) {
    painter.save();
    painter.translate(pivot);
    painter.rotate(-28 + 14 * i);
    painter.translate(-kCardWidth * 0.8 / 2, -130);
    painter.scale(0.8, 0.8);
    // A soft shadow on the felt under each card.
    painter.fillRect(QRectF(3, 3, kCardWidth, kCardHeight), QColor(0, 0, 30, 90));
    painter.drawImage(QRectF(0, 0, kCardWidth, kCardHeight),
                      CardOf(faces, kValues[i], kSpades, scale));
    painter.restore();
  }
  painter.restore();
}

// Two chips lying flat, drawn from the chip faces.
void DrawLooseChips(QPainter& painter, const QImage& chips, int scale) {
  const int size = kChipSize * scale;
  QImage disc(size, size, QImage::Format_ARGB32);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (auto [type, where] : {std::pair{4, QPointF(112, 150)}, std::pair{1, QPointF(128, 161)}}) {
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        disc.setPixel(x, y,
                      InDisc(x, y, scale) ? chips.pixel(type * size + x, y) : qRgba(0, 0, 0, 0));
      }
    }
    painter.drawImage(QRectF(where, QSizeF(26, 26)), disc);
  }
  painter.restore();
}

void DrawChipStack(QPainter& painter) {
  const QList<PileChip> chips = {{QColor(200, 0, 0), 0},     {QColor(0, 60, 200), 1},
                                 {QColor(20, 20, 20), -1},   {QColor(200, 0, 0), 0.5},
                                 {QColor(0, 150, 60), -0.5}, {QColor(0, 60, 200), 1.5},
                                 {QColor(200, 0, 0), 0},     {QColor(255, 140, 0), 0.5}};
  DrawChipPile(painter, QPointF(262, 186), 40, 14, 5, chips, TopMark::TwentyFive);
}

// The title in a brush-written face, gold with a dark edge.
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
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(2, 2);
  painter.fillPath(title, QColor(0, 0, 20, 160));
  painter.translate(-2, -2);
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

QImage LobbyPicture(const QImage& cardFaces, const QImage& chipFaces, int scale) {
  if (cardFaces.width() != 13 * kCardWidth * scale || chipFaces.height() != kChipSize * scale)
    throw std::runtime_error("the card faces and chips are not drawn at the lobby's scale");
  QImage image(kLobbySize * scale, QImage::Format_RGB32);
  DrawFelt(image, scale);
  QPainter painter(&image);
  painter.scale(scale, scale);
  DrawLooseChips(painter, chipFaces.convertToFormat(QImage::Format_RGB32), scale);
  DrawCardFan(painter, cardFaces.convertToFormat(QImage::Format_RGB32), scale);
  DrawChipStack(painter);
  DrawTitle(painter);
  return image;
}

}  // namespace durorave::artwork
