// The yardstick of the Start → table measurement (docs/performance.md): a
// bare Qt Widgets program whose one button, clicked, opens a 640 x 446
// window showing one line of Chinese in the game's CJK face, centred on the
// screen as the table is, the least a program does to open a table-sized
// window with Chinese in it. A click inside that window closes it.
//
//   durorave-bare-click-window [FAMILY]     (default "AR PL UMing HK")
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

class OpenedWindow : public QWidget {
 public:
  explicit OpenedWindow(const QString& family) {
    setWindowTitle(QStringLiteral("Bare opened window"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 96, 0));
    setPalette(palette);
    resize(640, 446);
    auto* line = new QLabel(QStringLiteral("賭神 中途離場，棄權當輸"), this);
    QFont font(family);
    font.setPixelSize(16);
    line->setFont(font);
    line->setGeometry(8, 200, 624, 40);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    move(screen()->geometry().center() - rect().center());
    QWidget::showEvent(event);
  }
  void mousePressEvent(QMouseEvent* /*event*/) override { close(); }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList arguments = QApplication::arguments();
  const QString family = arguments.size() > 1 ? arguments[1] : QStringLiteral("AR PL UMing HK");
  QPushButton launcher(QStringLiteral("開始"));
  launcher.setWindowTitle(QStringLiteral("Bare click window"));
  launcher.setWindowFlag(Qt::FramelessWindowHint);
  const QRect screen = launcher.screen()->geometry();
  // Bottom right, clear of the table's place in the middle.
  launcher.setGeometry(screen.right() - 120, screen.bottom() - 60, 100, 40);
  QObject::connect(&launcher, &QPushButton::clicked,
                   [&family] { (new OpenedWindow(family))->show(); });
  launcher.show();
  return QApplication::exec();
}
