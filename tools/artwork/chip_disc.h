#pragma once

#include <array>

namespace durorave::artwork {

constexpr int kChipSize = 32;

// The chip's disc: row y is opaque from column kDiscLeft[y] to 31 - kDiscLeft[y],
// for rows 0 .. 15; rows 16 .. 31 mirror them. 812 pixels in all.
constexpr std::array<int, 16> kDiscLeft = {12, 9, 7, 6, 5, 4, 3, 2, 2, 1, 1, 1, 0, 0, 0, 0};

constexpr bool InDisc(int x, int y) {
  const int row = y < kChipSize / 2 ? y : kChipSize - 1 - y;
  const int left = kDiscLeft[row];
  return x >= left && x <= kChipSize - 1 - left;
}

}  // namespace durorave::artwork
