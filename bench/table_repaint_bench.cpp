// A full repaint of the table window in the middle of a round, against the
// same window size filled by one image blit: both through QWidget::repaint,
// so both pay for the same backing store; the same maximized on the screen
// the offscreen platform is given (a JSON file, see docs/performance.md), and
// the time from a move to its frame there. Run on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "dealt_table.h"
#include "ui/table_form.h"

namespace durorave {
namespace {

// One picture of the window's size in device pixels, drawn in one go.
class Blit : public QWidget {
 public:
  explicit Blit(QSize size, qreal ratio = 1)
      : image_(size * ratio, QImage::Format_ARGB32_Premultiplied) {
    image_.fill(QColor(0, 128, 0));
    QPainter painter(&image_);
    painter.drawEllipse(image_.rect().adjusted(20, 20, -20, -20));
    painter.end();
    image_.setDevicePixelRatio(ratio);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(size);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

 private:
  QImage image_;
};

// Counts the widgets painted, to show that a repaint reaches them all.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++painted;
    return false;
  }
  int painted = 0;
};

// Every widget marked dirty, then painted at once: what the window does when
// all of it must be drawn again (repaint() alone would leave the children).
void RepaintWhole(QWidget* window) {
  for (QWidget* child : window->findChildren<QWidget*>()) child->update();
  window->repaint();
}

void BM_TableRepaint(benchmark::State& state) {
  DealtTable table;
  PaintCounter counter;
  QApplication::instance()->installEventFilter(&counter);
  RepaintWhole(table.form.get());
  state.counters["widgets painted"] = counter.painted;
  QApplication::instance()->removeEventFilter(&counter);
  for (auto _ : state) RepaintWhole(table.form.get());
  state.SetLabel(
      QStringLiteral("%1x%2").arg(table.form->width()).arg(table.form->height()).toStdString());
}
BENCHMARK(BM_TableRepaint)->Unit(benchmark::kMicrosecond);

// What Qt's widget machinery costs on its own: as many empty widgets as the
// dealt table shows, at the same places, repainted the same way.
void BM_EmptyWidgetsRepaint(benchmark::State& state) {
  DealtTable table;
  QWidget window;
  window.resize(table.form->size());
  int shown = 0;
  for (QWidget* child : table.form->findChildren<QWidget*>()) {
    if (!child->isVisible()) continue;
    auto* empty = new QWidget(&window);
    empty->setGeometry(QRect(child->mapTo(table.form.get(), QPoint(0, 0)), child->size()));
    ++shown;
  }
  table.form->hide();
  window.show();
  QApplication::processEvents();
  state.counters["widgets"] = shown;
  for (auto _ : state) RepaintWhole(&window);
}
BENCHMARK(BM_EmptyWidgetsRepaint)->Unit(benchmark::kMicrosecond);

void BM_ImageBlitRepaint(benchmark::State& state) {
  Blit blit(QSize(640, 446));
  blit.show();
  QApplication::processEvents();
  for (auto _ : state) blit.repaint();
}
BENCHMARK(BM_ImageBlitRepaint)->Unit(benchmark::kMicrosecond);

// Where a set of paint events drew, in the window's coordinates.
class PaintedRegion : public QObject {
 public:
  explicit PaintedRegion(QWidget* window) : window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_) return false;
    region +=
        static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(window_, QPoint()));
    ++events;
    return false;
  }
  qint64 Area() const {
    qint64 area = 0;
    for (const QRect& rect : region) area += qint64(rect.width()) * rect.height();
    return area;
  }
  QRegion region;
  int events = 0;

 private:
  QWidget* window_;
};

std::string Screen(const QWidget& window) {
  return QStringLiteral("%1x%2 at ratio %3")
      .arg(window.width())
      .arg(window.height())
      .arg(window.devicePixelRatioF())
      .toStdString();
}

// The table maximized on the platform's screen, every widget drawn again.
void BM_MaximizedTableRepaint(benchmark::State& state) {
  DealtTable table(true);
  for (auto _ : state) RepaintWhole(table.form.get());
  state.SetLabel(Screen(*table.form));
}
BENCHMARK(BM_MaximizedTableRepaint)->Unit(benchmark::kMicrosecond);

// Its yardstick: one picture of the maximized window's size, at the screen's
// device pixel ratio.
void BM_MaximizedBlitRepaint(benchmark::State& state) {
  const QSize size = QGuiApplication::primaryScreen()->availableGeometry().size();
  Blit blit(size, QGuiApplication::primaryScreen()->devicePixelRatio());
  blit.showMaximized();
  QApplication::processEvents();
  for (auto _ : state) blit.repaint();
  state.SetLabel(Screen(blit));
}
BENCHMARK(BM_MaximizedBlitRepaint)->Unit(benchmark::kMicrosecond);

// A move on the maximized table: the click (the follow button, else the
// main one: deal, fold, next round), the game's answer and the frame that
// shows it, painted and handed to the screen. Counts how much of the window
// a move repaints.
void BM_MaximizedMoveToFrame(benchmark::State& state) {
  DealtTable table(true);
  auto* follow = table.form->findChild<QPushButton*>(QStringLiteral("BtDialogFollow"));
  auto* main = table.form->findChild<QPushButton*>(QStringLiteral("BtRunGame"));
  PaintedRegion painted(table.form.get());
  QApplication::instance()->installEventFilter(&painted);
  qint64 area = 0;
  qint64 moves = 0;
  int events = 0;
  for (auto _ : state) {
    painted.region = QRegion();
    painted.events = 0;
    QPushButton* button = follow->isVisible() && follow->isEnabled() ? follow : main;
    button->click();
    QApplication::processEvents();
    area += painted.Area();
    events += painted.events;
    ++moves;
    // A new match restores the window to the table's size, as the game
    // does; maximized again, untimed.
    if (!(table.form->windowState() & Qt::WindowMaximized)) {
      state.PauseTiming();
      table.form->showMaximized();
      QApplication::processEvents();
      state.ResumeTiming();
    }
  }
  QApplication::instance()->removeEventFilter(&painted);
  const double window = double(table.form->width()) * table.form->height();
  state.counters["repainted share"] = moves ? area / window / moves : 0;
  state.counters["paint events"] = moves ? double(events) / moves : 0;
  state.SetLabel(Screen(*table.form));
}
BENCHMARK(BM_MaximizedMoveToFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace durorave

int main(int argc, char** argv) { return durorave::RunOffscreenBenchmarks(argc, argv); }
