// The fairer yardstick of the start-up measurement: the bare window
// (bare_window.cpp) showing one line of Chinese text in the CJK face the game
// uses, the least any program that shows Chinese has to do: start fontconfig,
// open that face and draw with it. The face is named, not looked up:
//
//   durorave-bare-cjk-window [FAMILY]     (default "AR PL UMing HK")
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "ui/startup_marks.h"

int main(int argc, char* argv[]) {
  durorave::StartupMark("main");
  QApplication app(argc, argv);
  durorave::StartupMark("qapplication");
  const QStringList arguments = QApplication::arguments();
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(0, 128, 0));
  window.setPalette(palette);
  window.setGeometry(window.screen()->geometry());
  // Top left, clear of the pixel the measurement probes.
  auto* line = new QLabel(QStringLiteral("賭神 中途離場，棄權當輸"), &window);
  QFont font(arguments.size() > 1 ? arguments[1] : QStringLiteral("AR PL UMing HK"));
  font.setPixelSize(16);
  line->setFont(font);
  line->move(8, 8);
  new durorave::AfterFirstPaint(window, [] { durorave::StartupMark("first-paint"); });
  window.showMaximized();
  durorave::StartupMark("lobby-built");
  return QApplication::exec();
}
