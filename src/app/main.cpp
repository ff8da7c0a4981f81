#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Durorave");
  // The table and lobby windows are still being built.
  QLabel placeholder("Durorave is being built. The card table opens here soon.");
  placeholder.setWindowTitle("Durorave");
  placeholder.setMargin(24);
  placeholder.show();
  return QApplication::exec();
}
