#include "ui/lobby_picture.h"

#include <QPainter>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdint>

#include "platform/platform_error.h"

namespace durorave {

namespace {

constexpr QSizeF kLayoutSize(288, 191);

// Blue baize: a vignette with a fine fixed grain, the same on every run.
void DrawFelt(QImage& image) {
  {
    QPainter painter(&image);
    painter.scale(image.width() / kLayoutSize.width(), image.height() / kLayoutSize.height());
    QRadialGradient light(QPointF(170, 100), 220);
    light.setColorAt(0, QColor(20, 70, 170));
    light.setColorAt(1, QColor(5, 20, 70));
    painter.fillRect(QRectF(QPointF(0, 0), kLayoutSize), light);
  }
  uint32_t seed = 20250611u;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int grain = static_cast<int>(seed >> 29) - 4;
      const QRgb c = line[x];
      line[x] = qRgb(std::clamp(qRed(c) + grain, 0, 255), std::clamp(qGreen(c) + grain, 0, 255),
                     std::clamp(qBlue(c) + 2 * grain, 0, 255));
    }
  }
}

}  // namespace

QImage DrawLobbyPicture(QSize pixels) {
  QSvgRenderer scene(QStringLiteral(":/LOBBY.svg"));
  if (!scene.isValid()) throw PlatformError("Cannot load the picture LOBBY.svg");
  QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  DrawFelt(image);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  scene.render(&painter, QRectF(image.rect()));
  return image;
}

}  // namespace durorave
