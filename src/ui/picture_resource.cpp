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

}  // namespace

QImage LoadPicture(const QString& name) { return Read(name).convertToFormat(QImage::Format_RGB32); }

QImage LoadMonochromePicture(const QString& name) {
  return Read(name)
      .convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)
      .convertToFormat(QImage::Format_RGB32);
}

const QImage& CachedPicture(const QString& name) {
  static QHash<QString, QImage> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.insert(name, LoadPicture(name));
  return *it;
}

const QImage& CachedMonochromePicture(const QString& name) {
  static QHash<QString, QImage> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.insert(name, LoadMonochromePicture(name));
  return *it;
}

}  // namespace durorave
