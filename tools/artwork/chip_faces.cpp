#include <array>
#include <cmath>

#include "chip_disc.h"
#include "palette.h"
#include "pictures.h"

namespace durorave::artwork {

namespace {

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

// Distances from the centre, measured to pixel centres.
constexpr double kRimFrom = 14.0;
constexpr double kRingFrom = 9.5;
constexpr double kRingTo = 10.5;

QRgb FacePixel(const ChipColours& colours, int x, int y) {
  if (!InDisc(x, y)) return qRgb(0, 0, 0);
  const double dx = x + 0.5 - kChipSize / 2.0;
  const double dy = y + 0.5 - kChipSize / 2.0;
  const double distance = std::hypot(dx, dy);
  // Light falls from the upper left.
  const bool upperLeft = dx + dy < 0;
  if (distance >= kRimFrom) return upperLeft ? colours.light : colours.dark;
  if (distance >= kRingFrom && distance < kRingTo) return upperLeft ? colours.dark : colours.light;
  return colours.body;
}

}  // namespace

QImage ChipFaces() {
  QImage strip(kChipSize * static_cast<int>(kChipColours.size()), kChipSize, QImage::Format_RGB32);
  for (int type = 0; type < static_cast<int>(kChipColours.size()); ++type) {
    for (int y = 0; y < kChipSize; ++y) {
      for (int x = 0; x < kChipSize; ++x) {
        strip.setPixel(type * kChipSize + x, y, FacePixel(kChipColours[type], x, y));
      }
    }
  }
  return Indexed(strip, StandardPalette());
}

QImage ChipMask() {
  QImage mask(kChipSize, kChipSize, QImage::Format_Mono);
  mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  for (int y = 0; y < kChipSize; ++y) {
    for (int x = 0; x < kChipSize; ++x) mask.setPixel(x, y, InDisc(x, y) ? 0 : 1);
  }
  return mask;
}

}  // namespace durorave::artwork
