#include <algorithm>

#include "palette.h"
#include "pictures.h"

namespace durorave::artwork {

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kTeal = qRgb(0, 128, 128);
constexpr QRgb kCyan = qRgb(0, 255, 255);

// Strands 5 pixels wide every 7 pixels, running across and down; at each
// crossing one of them lies on top, alternating like a basket weave.
constexpr int kPitch = 7;
constexpr int kHalfStrand = 2;

// Colour across a strand: lit edge, red body, shaded edge.
QRgb StrandColour(int offset) {
  if (offset == -kHalfStrand) return kCyan;
  if (offset == kHalfStrand) return kTeal;
  return kRed;
}

QRgb WeavePixel(int x, int y) {
  const int column = x / kPitch;
  const int row = y / kPitch;
  const int dx = x % kPitch - kPitch / 2;
  const int dy = y % kPitch - kPitch / 2;
  const bool inAcross = dy >= -kHalfStrand && dy <= kHalfStrand;
  const bool inDown = dx >= -kHalfStrand && dx <= kHalfStrand;
  const bool acrossOnTop = (column + row) % 2 == 0;
  if (inAcross && inDown) return acrossOnTop ? StrandColour(dy) : StrandColour(dx);
  if (inAcross) {
    // The strand dips under its neighbour here: a dark pixel marks the fold.
    if (!acrossOnTop && (dx == -kHalfStrand - 1 || dx == kHalfStrand + 1)) return kBlack;
    return StrandColour(dy);
  }
  if (inDown) {
    if (acrossOnTop && (dy == -kHalfStrand - 1 || dy == kHalfStrand + 1)) return kBlack;
    return StrandColour(dx);
  }
  // The holes between the strands show the black ground with a white knot.
  if (dx == -kPitch / 2 && dy == -kPitch / 2) return kWhite;
  return kBlack;
}

}  // namespace

QImage CardBack() {
  constexpr int kFrame = 1;
  constexpr int kBorder = 3;
  constexpr int kInset = kFrame + kBorder;
  QImage back(kCardWidth, kCardHeight, QImage::Format_RGB32);
  for (int y = 0; y < kCardHeight; ++y) {
    for (int x = 0; x < kCardWidth; ++x) {
      const int edge = std::min({x, y, kCardWidth - 1 - x, kCardHeight - 1 - y});
      QRgb pixel = kBlack;
      if (edge >= kInset) {
        // Centre the weave so that the card looks the same turned round.
        pixel = WeavePixel(x - kInset, y - kInset + 5);
      } else if (edge >= kFrame) {
        pixel = kWhite;
      }
      back.setPixel(x, y, pixel);
    }
  }
  return Indexed(back, StandardPalette());
}

}  // namespace durorave::artwork
