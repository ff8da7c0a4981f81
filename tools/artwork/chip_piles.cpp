#include "chip_piles.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <numbers>

#include "pictures.h"

namespace durorave::artwork {

namespace {

const QColor kTableGreen(0, 127, 0);
const QColor kPink(255, 150, 200);
const QColor kOrange(255, 140, 0);

// A five-pointed star squashed to lie on an elliptic face.
QPolygonF Star(QPointF centre, double radius, double squash) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double r = i % 2 == 0 ? radius : radius * 0.42;
    star << QPointF(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle) * squash);
  }
  return star;
}

void DrawChip(QPainter& painter, QPointF top, double w, double h, double thickness,
              const QColor& colour) {
  const QRectF face(top.x() - w / 2, top.y() - h / 2, w, h);
  const QRectF bottom = face.translated(0, thickness);
  QPainterPath side;
  side.moveTo(face.left(), face.center().y());
  side.arcTo(bottom, 180, 180);
  side.lineTo(face.right(), face.center().y());
  side.closeSubpath();
  painter.setPen(QPen(colour.darker(250), 0.8));
  painter.setBrush(colour.darker(130));
  painter.drawPath(side);
  // The white inserts round a casino chip's edge, seen on its near side.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255));
  for (double angle : {200.0, 250.0, 300.0, 340.0}) {
    const double rad = angle * std::numbers::pi / 180;
    const double x = top.x() + std::cos(rad) * w / 2 * 0.98;
    const double y = top.y() - std::sin(rad) * h / 2;
    painter.drawRect(QRectF(x - 1.2, y + thickness * 0.2, 2.4, thickness * 0.6));
  }
  painter.setPen(QPen(colour.darker(200), 0.8));
  painter.setBrush(colour);
  painter.drawEllipse(face);
}

}  // namespace

void DrawChipPile(QPainter& painter, QPointF base, double faceWidth, double faceHeight,
                  double thickness, const QList<PileChip>& chips, TopMark mark, bool outlinedText) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPointF top;
  for (int i = 0; i < chips.size(); ++i) {
    top = QPointF(base.x() + chips[i].xOffset, base.y() - faceHeight / 2 - thickness * (i + 1));
    DrawChip(painter, top, faceWidth, faceHeight, thickness, chips[i].colour);
  }
  if (mark == TopMark::Star) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 0, 0));
    painter.drawPolygon(Star(top, faceWidth * 0.3, faceHeight / faceWidth * 1.2));
  } else {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(std::lround(faceHeight * 0.75)));
    const QColor ink(90, 30, 0);
    const QRectF face(top.x() - faceWidth / 2, top.y() - faceHeight / 2, faceWidth, faceHeight);
    if (outlinedText) {
      QPainterPath text;
      text.addText(0, 0, font, QStringLiteral("25"));
      const QRectF bounds = QFontMetricsF(font).boundingRect(QStringLiteral("25"));
      text.translate(face.center() - bounds.center());
      painter.fillPath(text, ink);
    } else {
      painter.setFont(font);
      painter.setPen(ink);
      painter.drawText(face, Qt::AlignCenter, QStringLiteral("25"));
    }
  }
  painter.restore();
}

QImage ChipPile(int number, int scale) {
  struct PileShape {
    QSize size;
    int chips;
  };
  static constexpr std::array<PileShape, 5> kShapes = {
      {{{34, 28}, 4}, {{33, 32}, 5}, {{33, 40}, 7}, {{33, 48}, 9}, {{33, 52}, 10}}};
  // Chips under the top one, bottom first; the piles share one order.
  static const std::array<QColor, 9> kUnder = {
      QColor(200, 0, 0),  QColor(0, 60, 200), QColor(20, 20, 20),
      QColor(0, 150, 60), QColor(200, 0, 0),  QColor(110, 0, 160),
      QColor(0, 60, 200), QColor(20, 20, 20), QColor(200, 0, 0)};
  static constexpr std::array<double, 10> kSlip = {0,    0.8, -0.5, 0.3, 1.0,
                                                   -0.3, 0.4, -0.8, 0.2, 0.6};

  const PileShape& shape = kShapes.at(number - 1);
  QImage image(shape.size * scale, QImage::Format_RGB32);
  image.fill(kTableGreen);
  const bool star = number % 2 == 1;
  QList<PileChip> chips;
  for (int i = 0; i < shape.chips - 1; ++i) chips.push_back({kUnder[i], kSlip[i]});
  chips.push_back({star ? kPink : kOrange, kSlip[shape.chips - 1]});

  QPainter painter(&image);
  painter.scale(scale, scale);
  const double faceWidth = shape.size.width() - 5.0;
  DrawChipPile(painter, QPointF(shape.size.width() / 2.0, shape.size.height() - 1.0), faceWidth,
               10.5, 4.0, chips, star ? TopMark::Star : TopMark::TwentyFive);
  return image;
}

}  // namespace durorave::artwork
