#include "pictures.h"

namespace durorave::artwork {

QImage CardMask(int scale) {
  const int width = kCardWidth * scale;
  const int height = kCardHeight * scale;
  QImage mask(width, height, QImage::Format_Mono);
  mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  mask.fill(0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool cornerX = x < scale || x >= width - scale;
      const bool cornerY = y < scale || y >= height - scale;
      if (cornerX && cornerY) mask.setPixel(x, y, 1);
    }
  }
  return mask;
}

}  // namespace durorave::artwork
