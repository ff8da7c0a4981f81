#pragma once

namespace durorave::artwork {

constexpr int kChipSize = 32;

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
