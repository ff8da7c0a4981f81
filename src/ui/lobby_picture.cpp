#include "ui/lobby_picture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRadialGradient>
#include <QResource>
#include <QSaveFile>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdint>

#include "platform/platform_error.h"

namespace durorave {

namespace {

constexpr QSizeF kLayoutSize(288, 191);

// Part of a kept picture's name: change it whenever DrawFelt or
// DrawLobbyPicture draws differently, so that no picture of the old look is
// read back.
constexpr int kDrawingVersion = 1;

QString& Folder() {
  static QString folder;
  return folder;
}

// "lobby-1920x1080-<scene>.ppm", the scene a digest of the built-in vectors
// and the drawing's version.
QString KeptName(QSize pixels) {
  static const QString scene = [] {
    const QResource svg(QStringLiteral(":/LOBBY.svg"));
    QCryptographicHash digest(QCryptographicHash::Sha1);
    digest.addData(QByteArrayView(reinterpret_cast<const char*>(svg.data()), svg.size()));
    digest.addData(QByteArray::number(kDrawingVersion));
    return QString::fromLatin1(digest.result().toHex().left(16));
  }();
  return QStringLiteral("lobby-%1x%2-%3.ppm").arg(pixels.width()).arg(pixels.height()).arg(scene);
}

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

void KeepLobbyPicture(const QString& folder, const QImage& picture) {
  if (folder.isEmpty() || picture.isNull() || !QDir().mkpath(folder)) return;
  // Another copy of the game may read it meanwhile: it sees the whole file or none.
  QSaveFile file(QDir(folder).filePath(KeptName(picture.size())));
  if (!file.open(QIODevice::WriteOnly)) return;
  QImageWriter writer(&file, "ppm");
  if (writer.write(picture)) file.commit();
}

QImage ReadKeptLobbyPicture(const QString& folder, QSize pixels) {
  if (folder.isEmpty()) return {};
  const QString path = QDir(folder).filePath(KeptName(pixels));
  if (!QFileInfo::exists(path)) return {};
  QImageReader reader(path, "ppm");
  reader.setAutoDetectImageFormat(false);
  if (reader.size() != pixels) return {};
  QImage picture = reader.read();
  if (picture.size() != pixels) return {};
  return picture.convertToFormat(QImage::Format_RGB32);
}

void SetLobbyPictureFolder(const QString& folder) { Folder() = folder; }

QString LobbyPictureFolder() { return Folder(); }

}  // namespace durorave
