#pragma once

// What the start-up waits for, and marks that time it. Header-only and on Qt
// Widgets alone, so that the bare yardstick windows (tools/) share the very
// same idea of "first paint" with the game.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <utility>

namespace durorave {

// With DURORAVE_TIMING_MARKS set, writes "durorave-mark NAME WALL CPU" to
// standard error: CLOCK_MONOTONIC and the process's CPU time (all threads),
// in nanoseconds. A measuring script compares them with its own clock; the
// game keeps no timing otherwise.
inline void StartupMark(const char* name) {
  static const bool on = std::getenv("DURORAVE_TIMING_MARKS") != nullptr;
  if (!on) return;
  timespec wall{};
  timespec cpu{};
  clock_gettime(CLOCK_MONOTONIC, &wall);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  std::fprintf(stderr, "durorave-mark %s %lld %lld\n", name,
               static_cast<long long>(wall.tv_sec) * 1000000000LL + wall.tv_nsec,
               static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
}

// Runs `then` once, as soon as a window has painted for the first time: what
// the window does not show waits until it is on the screen.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget& window, std::function<void()> then)
      : QObject(&window), window_(window), then_(std::move(then)) {
    // Any of its widgets may be the first to paint, so the filter is the
    // application's, for as long as it waits.
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
      qApp->removeEventFilter(this);
      // After this paint, and its flush to the screen, are over.
      QTimer::singleShot(0, this, [this] {
        then_();
        deleteLater();
      });
    }
    return false;
  }

 private:
  QWidget& window_;
  std::function<void()> then_;
};

}  // namespace durorave
