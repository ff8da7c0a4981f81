#pragma once

#include <QRect>
#include <QtMath>

namespace durorave {

// A logical rectangle at a scale, its edges rounded, so that controls that
// meet or overlap at scale 1 still do.
inline QRect ScaledRect(const QRect& rect, qreal scale) {
  const int left = qRound(rect.left() * scale);
  const int top = qRound(rect.top() * scale);
  const int right = qRound((rect.left() + rect.width()) * scale);
  const int bottom = qRound((rect.top() + rect.height()) * scale);
  return {left, top, right - left, bottom - top};
}

}  // namespace durorave
