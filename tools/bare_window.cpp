// The yardstick of the start-up measurement: a Qt Widgets program that shows
// one window, maximized over the screen as the lobby is, filled with the
// green the measurement waits for, and does nothing else.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(0, 128, 0));
  window.setPalette(palette);
  window.setGeometry(window.screen()->geometry());
  window.showMaximized();
  return QApplication::exec();
}
