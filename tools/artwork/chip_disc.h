#pragma once

#include <QRgb>
#include <array>

namespace durorave::artwork {

constexpr int kChipSize = 32;

struct ChipColours {
  QRgb body;
  QRgb light;
  QRgb dark;
};

// In the chip types' order: red, blue, white, green, yellow.
constexpr std::array<ChipColours, 5> kChipColours = {{
    {qRgb(255, 0, 0), qRgb(255, 255, 255), qRgb(128, 0, 0)},
    {qRgb(0, 0, 255), qRgb(255, 255, 255), qRgb(0, 0, 128)},
    {qRgb(255, 255, 255), qRgb(192, 192, 192), qRgb(128, 128, 128)},
    {qRgb(0, 255, 0), qRgb(192, 192, 192), qRgb(128, 128, 128)},
    {qRgb(255, 255, 0), qRgb(192, 192, 192), qRgb(128, 128, 128)},
}};

// A chip face's parts, as distances from the centre in logical pixels: the
// raised rim outside kRimFrom, the engraved ring between kRingFrom and
// kRingTo. Light falls from the upper left.
constexpr double kRimFrom = 14.0;
constexpr double kRingFrom = 9.5;
constexpr double kRingTo = 10.5;

// The chip's disc: the pixels whose centres lie within the circle that fills
// the chip's square, 812 of them at scale 1. Exact integer arithmetic in
// half-pixel units, so that every build draws the same pixels.
constexpr bool InDisc(int x, int y, int scale = 1) {
  const int diameter = kChipSize * scale;
  const int dx = 2 * x + 1 - diameter;
  const int dy = 2 * y + 1 - diameter;
  return dx * dx + dy * dy <= diameter * diameter;
}

}  // namespace durorave::artwork
