#include "pictures.h"

namespace durorave::artwork {

QImage CardMask() {
  QImage mask(kCardWidth, kCardHeight, QImage::Format_Mono);
  mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  mask.fill(0);
  for (QPoint corner : {QPoint(0, 0), QPoint(kCardWidth - 1, 0), QPoint(0, kCardHeight - 1),
                        QPoint(kCardWidth - 1, kCardHeight - 1)}) {
    mask.setPixel(corner, 1);
  }
  return mask;
}

}  // namespace durorave::artwork
