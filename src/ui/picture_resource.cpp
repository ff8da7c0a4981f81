#include "ui/picture_resource.h"

#include <QHash>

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

QImage PictureForScreen(const QString& name, qreal devicePixelRatio) {
  const int scale = PictureScaleFor(devicePixelRatio);
  QImage picture = LoadPicture(ScaledPictureName(name, scale));
  picture.setDevicePixelRatio(scale);
  return picture;
}

}  // namespace durorave
