#include "table_surface.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace durorave::testing {

TableSurface::TableSurface() {
  QPalette palette = table_.palette();
  palette.setColor(QPalette::Window, kTableGreen);
  table_.setPalette(palette);
  table_.setAutoFillBackground(true);
  table_.resize(320, 240);
  table_.show();
  if (!QTest::qWaitForWindowExposed(&table_)) qFatal("the test table was never shown");
}

void TableSurface::Settle() {
  QApplication::sendPostedEvents();
  QApplication::processEvents();
}

QImage TableSurface::OnScreen(const QRect& rect) {
  Settle();
  return table_.screen()
      ->grabWindow(table_.winId(), rect.x(), rect.y(), rect.width(), rect.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace durorave::testing
