#include <algorithm>
#include <cstdlib>

#include "palette.h"
#include "pictures.h"

namespace durorave::artwork {

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kTeal = qRgb(0, 128, 128);
constexpr QRgb kCyan = qRgb(0, 255, 255);

// Strands 5 logical pixels wide every 7, running across and down; at each
// crossing one of them lies on top, alternating like a basket weave. The lit
// and shaded edges and the folds are one device pixel thin at every scale,
// so a larger scale shows finer lines, not wider ones.
constexpr int kPitch = 7;
constexpr int kStrand = 5;

// Offsets are measured from the strand's centre in half device pixels.
struct Weave {
  int scale;

  bool InStrand(int d) const { return std::abs(d) <= kStrand * scale; }
  // Just outside a strand: where the strand that dips under it folds.
  bool AtFold(int d) const {
    return std::abs(d) > kStrand * scale && std::abs(d) < kStrand * scale + 2;
  }
  // Colour across a strand: lit edge, red body, shaded edge.
  QRgb StrandColour(int d) const {
    if (d < 2 - kStrand * scale) return kCyan;
    if (d > kStrand * scale - 2) return kTeal;
    return kRed;
  }

  QRgb Pixel(int x, int y) const {
    const int pitch = kPitch * scale;
    const int column = x / pitch;
    const int row = y / pitch;
    const int dx = 2 * (x % pitch) + 1 - pitch;
    const int dy = 2 * (y % pitch) + 1 - pitch;
    const bool inAcross = InStrand(dy);
    const bool inDown = InStrand(dx);
    const bool acrossOnTop = (column + row) % 2 == 0;
    if (inAcross && inDown) return acrossOnTop ? StrandColour(dy) : StrandColour(dx);
    if (inAcross) {
      // The strand dips under its neighbour here: a dark line marks the fold.
      if (!acrossOnTop && AtFold(dx)) return kBlack;
      return StrandColour(dy);
    }
    if (inDown) {
      if (acrossOnTop && AtFold(dy)) return kBlack;
      return StrandColour(dx);
    }
    // The holes between the strands show the black ground with a white knot.
    if (x % pitch < scale && y % pitch < scale) return kWhite;
    return kBlack;
  }
};

}  // namespace

QImage CardBack(int scale) {
  const int frame = scale;
  const int inset = 4 * scale;  // the frame and a white border three times as wide
  const int width = kCardWidth * scale;
  const int height = kCardHeight * scale;
  const Weave weave{scale};
  QImage back(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
      QRgb pixel = kBlack;
      if (edge >= inset) {
        // Centre the weave so that the card looks the same turned round.
        pixel = weave.Pixel(x - inset, y - inset + 5 * scale);
      } else if (edge >= frame) {
        pixel = kWhite;
      }
      back.setPixel(x, y, pixel);
    }
  }
  return Indexed(back, StandardPalette());
}

}  // namespace durorave::artwork
