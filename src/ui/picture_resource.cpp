#include "ui/picture_resource.h"

#include <QHash>
#include <QImageReader>
#include <QSet>

#include "platform/platform_error.h"

namespace durorave {

namespace {

QImage Read(const QString& name) {
  QImage image(QStringLiteral(":/") + name);
  if (image.isNull()) throw PlatformError("Resource " + name.toStdString() + " not found");
  return image;
}

template <QImage (*load)(const QString&)>
const QImage& Cached(const QString& name, int scale) {
  static QHash<QString, QImage> cache;
  const QString scaled = ScaledPictureName(name, scale);
  auto it = cache.find(scaled);
  if (it == cache.end()) it = cache.insert(scaled, load(scaled));
  return *it;
}

}  // namespace

void CheckPicture(const QString& name, int scale) {
  static QSet<QString> checked;
  const QString scaled = ScaledPictureName(name, scale);
  if (checked.contains(scaled)) return;
  if (!QImageReader(QStringLiteral(":/") + scaled).canRead())
    throw PlatformError("Resource " + scaled.toStdString() + " not found");
  checked.insert(scaled);
}

QImage LoadPicture(const QString& name) { return Read(name).convertToFormat(QImage::Format_RGB32); }

QImage LoadMonochromePicture(const QString& name) {
  return Read(name)
      .convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)
      .convertToFormat(QImage::Format_RGB32);
}

int PictureScaleFor(qreal devicePixelRatio) { return devicePixelRatio > 1 ? 2 : 1; }

QString ScaledPictureName(const QString& name, int scale) {
  return scale == 1 ? name : name + QStringLiteral("@%1x").arg(scale);
}

const QImage& CachedPicture(const QString& name, int scale) {
  return Cached<LoadPicture>(name, scale);
}

const QImage& CachedMonochromePicture(const QString& name, int scale) {
  return Cached<LoadMonochromePicture>(name, scale);
}

const QImage& CachedShapedPicture(const QString& name, const QString& maskName, int scale,
                                  bool negative) {
  static QHash<QString, QImage> cache;
  const QString key = ScaledPictureName(name, scale) + QLatin1Char('/') + maskName +
                      (negative ? QStringLiteral("/negative") : QString());
  auto it = cache.find(key);
  if (it != cache.end()) return *it;
  const QImage& picture = CachedPicture(name, scale);
  const QImage& mask = CachedMonochromePicture(maskName, scale);
  QImage shaped(picture.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < picture.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const auto* shape = reinterpret_cast<const QRgb*>(mask.constScanLine(y % mask.height()));
    auto* to = reinterpret_cast<QRgb*>(shaped.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const bool inside = qRed(shape[x % mask.width()]) == 0;
      to[x] = !inside ? 0 : negative ? (~from[x] | 0xFF000000) : (from[x] | 0xFF000000);
    }
  }
  return *cache.insert(key, shaped);
}

QImage PictureForScreen(const QString& name, qreal devicePixelRatio) {
  const int scale = PictureScaleFor(devicePixelRatio);
  QImage picture = LoadPicture(ScaledPictureName(name, scale));
  picture.setDevicePixelRatio(scale);
  return picture;
}

}  // namespace durorave
