// The yardstick of the start-up measurement: a Qt Widgets program that shows
// one window, maximized over the screen as the lobby is, filled with the
// green the measurement waits for, and does nothing else. With
// DURORAVE_TIMING_MARKS set it marks its phases as the game does.
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "ui/startup_marks.h"

int main(int argc, char* argv[]) {
  durorave::StartupMark("main");
  QApplication app(argc, argv);
  durorave::StartupMark("qapplication");
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(0, 128, 0));
  window.setPalette(palette);
  window.setGeometry(window.screen()->geometry());
  new durorave::AfterFirstPaint(window, [] { durorave::StartupMark("first-paint"); });
  window.showMaximized();
  durorave::StartupMark("lobby-built");
  return QApplication::exec();
}
