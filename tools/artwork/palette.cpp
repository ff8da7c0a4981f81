#include "palette.h"

#include <limits>
#include <stdexcept>

namespace durorave::artwork {

QList<QRgb> CardFacePalette() {
  return {qRgb(255, 255, 255), qRgb(255, 255, 0), qRgb(255, 0, 255), qRgb(255, 0, 0),
          qRgb(0, 255, 0),     qRgb(0, 128, 0),   qRgb(0, 0, 255),   qRgb(0, 0, 0)};
}

QList<QRgb> StandardPalette() {
  return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
          qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
          qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
          qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

namespace {

int Distance(QRgb a, QRgb b) {
  const int r = qRed(a) - qRed(b);
  const int g = qGreen(a) - qGreen(b);
  const int bl = qBlue(a) - qBlue(b);
  return r * r + g * g + bl * bl;
}

QRgb Nearest(QRgb pixel, const QList<QRgb>& inks) {
  QRgb best = inks.front();
  int bestDistance = std::numeric_limits<int>::max();
  for (QRgb ink : inks) {
    const int d = Distance(pixel, ink);
    if (d < bestDistance) {
      bestDistance = d;
      best = ink;
    }
  }
  return best;
}

}  // namespace

QImage Quantize(const QImage& image, const QList<QRgb>& inks, const QList<QRgb>& palette) {
  QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) rgb.setPixel(x, y, Nearest(rgb.pixel(x, y), inks));
  }
  return Indexed(rgb, palette);
}

QImage Indexed(const QImage& image, const QList<QRgb>& palette) {
  QImage indexed(image.size(), QImage::Format_Indexed8);
  indexed.setColorTable(palette);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y) | 0xff000000u;
      const qsizetype index = palette.indexOf(pixel);
      if (index < 0) throw std::runtime_error("a pixel outside the palette");
      indexed.setPixel(x, y, static_cast<uint>(index));
    }
  }
  return indexed;
}

}  // namespace durorave::artwork
