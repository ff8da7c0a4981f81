#include <array>
#include <cmath>

#include "chip_disc.h"
#include "palette.h"
#include "pictures.h"

namespace durorave::artwork {

namespace {

QRgb FacePixel(const ChipColours& colours, int x, int y, int scale) {
  if (!InDisc(x, y, scale)) return qRgb(0, 0, 0);
  const double dx = x + 0.5 - kChipSize * scale / 2.0;
  const double dy = y + 0.5 - kChipSize * scale / 2.0;
  const double distance = std::hypot(dx, dy) / scale;
  // Light falls from the upper left.
  const bool upperLeft = dx + dy < 0;
  if (distance >= kRimFrom) return upperLeft ? colours.light : colours.dark;
  if (distance >= kRingFrom && distance < kRingTo) return upperLeft ? colours.dark : colours.light;
  return colours.body;
}

}  // namespace

QImage ChipFaces(int scale) {
  const int size = kChipSize * scale;
  QImage strip(size * static_cast<int>(kChipColours.size()), size, QImage::Format_RGB32);
  for (int type = 0; type < static_cast<int>(kChipColours.size()); ++type) {
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        strip.setPixel(type * size + x, y, FacePixel(kChipColours[type], x, y, scale));
      }
    }
  }
  return Indexed(strip, StandardPalette());
}

QImage ChipMask(int scale) {
  const int size = kChipSize * scale;
  QImage mask(size, size, QImage::Format_Mono);
  mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) mask.setPixel(x, y, InDisc(x, y, scale) ? 0 : 1);
  }
  return mask;
}

}  // namespace durorave::artwork
