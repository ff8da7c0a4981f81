#include "app/table_placeholder.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "sim/recording_table_window.h"
#include "table/music.h"
#include "table/round_flow.h"
#include "table/table_commands.h"
#include "ui/lobby_message_box.h"

namespace durorave {

// Keeps the table's state for the logic; asks its questions in real boxes.
class TablePlaceholder::Window : public RecordingTableWindow {
 public:
  explicit Window(TablePlaceholder& owner) : owner_(owner) {}

  bool Ask(MessageKind kind, const std::string& text) override {
    const auto icon = kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Question;
    QMessageBox box(icon, kind == MessageKind::Warning ? "Warning" : "Confirm", DisplayText(text),
                    QMessageBox::Yes | QMessageBox::No, &owner_);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
  }

  void ReleaseTable() override {
    owner_.released_ = true;
    owner_.timer_->stop();
    owner_.hide();
    owner_.deleteLater();
  }

 private:
  TablePlaceholder& owner_;
};

TablePlaceholder::TablePlaceholder(GameState& game, PlayerRegistry& registry, LobbyWindow& lobby,
                                   MediaPlayer& player, Clock& clock)
    : QWidget(nullptr, Qt::Window),
      window_(std::make_unique<Window>(*this)),
      table_(std::make_unique<TableContext>(
          TableContext{game, registry, *window_, lobby, player, clock})),
      player_(player),
      timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Durorave"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("The card table is being built."), this));
  auto* exit = new QPushButton(QStringLiteral("E&xit"), this);
  exit->setObjectName(QStringLiteral("Exit1"));
  exit->setAccessibleName(QStringLiteral("Exit"));
  layout->addWidget(exit);
  resize(640, 446);
  connect(exit, &QPushButton::clicked, this, [this] { Exit(); });
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, [this] { Handle([this] { Timer1Timer(*table_); }); });
}

TablePlaceholder::~TablePlaceholder() {
  // The table's music stops with the table.
  try {
    player_.Close();
  } catch (...) {
  }
}

void TablePlaceholder::Start() {
  show();
  Handle([this] { FormCreate(*table_); });
  timer_->start();
}

void TablePlaceholder::Exit() {
  Handle([this] { Exit1Click(*table_); });
}

void TablePlaceholder::Handle(const std::function<void()>& handler) {
  if (handling_) return;
  handling_ = true;
  RunLobbyHandler(this, handler);
  handling_ = false;
}

void TablePlaceholder::closeEvent(QCloseEvent* event) {
  if (released_) return QWidget::closeEvent(event);
  // Closed another way, the table asks as for "E&xit".
  event->ignore();
  Exit();
}

}  // namespace durorave
