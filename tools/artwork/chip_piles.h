#pragma once

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPointF>

namespace durorave::artwork {

// What is printed on the top face of a pile's top chip.
enum class TopMark { Star, TwentyFive };

struct PileChip {
  QColor colour;
  double xOffset;  // how far the chip slipped sideways, in pixels
};

// Draws a pile of chips seen slightly from above, bottom chip first. `base`
// is the centre of the bottom chip's lowest edge; `faceWidth` and `faceHeight`
// size each chip's elliptic top face, `thickness` its side. `outlinedText`
// draws the "25" as a path, for a picture kept as vectors that must not need
// the font where it is shown.
void DrawChipPile(QPainter& painter, QPointF base, double faceWidth, double faceHeight,
                  double thickness, const QList<PileChip>& chips, TopMark mark,
                  bool outlinedText = false);

}  // namespace durorave::artwork
