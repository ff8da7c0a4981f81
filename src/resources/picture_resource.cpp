#include "resources/picture_resource.h"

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

}  // namespace durorave
