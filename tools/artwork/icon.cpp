#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

#include "pictures.h"

namespace durorave::artwork {

QImage Icon(const QString& svgPath, int size) {
  QSvgRenderer svg(svgPath);
  if (!svg.isValid()) throw std::runtime_error("cannot read the icon " + svgPath.toStdString());
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  svg.render(&painter, QRectF(0, 0, size, size));
  painter.end();
  return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace durorave::artwork
