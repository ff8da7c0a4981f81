#pragma once

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QWidget>
#include <array>

namespace durorave::testing {

inline const QColor kTableGreen(0, 128, 0);

// A shown top-level window with the table's green background, for widgets to
// be put on and for reading back what reached the screen.
class TableSurface {
 public:
  TableSurface();
  QWidget* Table() { return &table_; }
  // Lets pending paints happen.
  static void Settle();
  // What the screen shows of this rectangle of the table, as RGB32.
  QImage OnScreen(const QRect& rect);

 private:
  QWidget table_;
};

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

// The chip disc: row y is opaque from kDiscLeft[min(y, 31 - y)] to 31 minus that.
constexpr std::array<int, 16> kDiscLeft = {12, 9, 7, 6, 5, 4, 3, 2, 2, 1, 1, 1, 0, 0, 0, 0};
inline bool InDisc(int x, int y) {
  const int left = kDiscLeft[y < 16 ? y : 31 - y];
  return x >= left && x <= 31 - left;
}

inline QRgb Rgb(QRgb pixel) { return pixel | 0xff000000u; }
inline QRgb Negative(QRgb pixel) { return Rgb(~pixel); }

constexpr QRgb kBlack = 0xff000000u;
constexpr QRgb kWhite = 0xffffffffu;

// The colours found in an area of a picture, alpha left out.
inline QSet<QRgb> Colours(const QImage& image, QRect area) {
  QSet<QRgb> colours;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) colours.insert(Rgb(image.pixel(x, y)));
  }
  return colours;
}

}  // namespace durorave::testing
