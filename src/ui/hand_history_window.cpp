#include "ui/hand_history_window.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <optional>

#include "ui/fonts.h"
#include "ui/hand_history_lines.h"
#include "ui/hand_history_place.h"
#include "ui/window_effects.h"

namespace durorave {

namespace {

// Where the player last put a hand history in this run.
std::optional<QPoint> lastPutAt;

void Show(QTreeWidgetItem* item, const HistoryLine& line) {
  if (item->text(0) != line.text) item->setText(0, line.text);
  // A screen reader reads the cards by name.
  if (item->data(0, Qt::AccessibleTextRole).toString() != line.spoken)
    item->setData(0, Qt::AccessibleTextRole, line.spoken);
}

// Brings an item and the items under it up to date with line. A round only
// ever grows, so the items already there stay, with the player's place in
// the list and what they opened or closed.
void Sync(QTreeWidgetItem* item, const HistoryLine& line) {
  Show(item, line);
  const auto wanted = static_cast<int>(line.children.size());
  while (item->childCount() > wanted) delete item->takeChild(item->childCount() - 1);
  for (int i = 0; i < wanted; ++i) {
    const bool added = i >= item->childCount();
    QTreeWidgetItem* child = added ? new QTreeWidgetItem(item) : item->child(i);
    Sync(child, line.children[static_cast<size_t>(i)]);
    // A street opens with its moves showing.
    if (added && child->childCount() > 0) child->setExpanded(true);
  }
}

}  // namespace

HandHistoryWindow::HandHistoryWindow(const HandHistory& history, WindowEffects& effects,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), effects_(effects) {
  setObjectName(QStringLiteral("HandHistoryWindow"));
  // Shown from the table's menu or Ctrl+H, the keyboard stays with the table.
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(680, 480);

  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QStringLiteral("HistoryTree"));
  tree_->setColumnCount(1);
  tree_->setHeaderHidden(true);
  tree_->setUniformRowHeights(true);
  // A long line scrolls sideways rather than losing its end.
  tree_->header()->setStretchLastSection(false);
  tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Latin text in a sans face, the computer's words in the table's face.
  QFont text = tree_->font();
  text.setFamilies({QStringLiteral("DejaVu Sans"), TableFontFamily()});
  text.setPixelSize(14);
  tree_->setFont(text);

  save_ = new QPushButton(this);
  auto* save = save_;
  save->setObjectName(QStringLiteral("HistorySave"));
  close_ = new QPushButton(this);
  auto* close = close_;
  close->setObjectName(QStringLiteral("HistoryClose"));
  connect(save, &QPushButton::clicked, this, &HandHistoryWindow::Save);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tree_);
  layout->addLayout(buttons);
  TranslateOwnTexts();
}

void HandHistoryWindow::TranslateOwnTexts() {
  setWindowTitle(tr("Hand History"));
  tree_->setAccessibleName(tr("Rounds, newest first"));
  save_->setText(tr("&Save As…"));
  close_->setText(tr("&Close"));
}

void HandHistoryWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  // Every line again in the new language, in place: what the player opened
  // or closed stays so.
  TranslateOwnTexts();
  const std::vector<HistoryEntry> entries = HistoryEntries(history_);
  for (size_t i = 0; i < entries_.size() && i < entries.size(); ++i)
    Sync(entries_[i], EntryLine(history_, entries[i]));
}

void HandHistoryWindow::Open(const QRect& tableFrame, bool tableMaximized,
                             int computersCardsBottom) {
  Follow();
  // Placed once: shown again, it stays where it was.
  if (!placed_) {
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (lastPutAt) {
      move(*lastPutAt);
    } else if (where) {
      const QRect frame =
          HandHistoryPlace(where->availableGeometry(), tableFrame, frameGeometry().size(),
                           tableMaximized, computersCardsBottom);
      // Its own frame is known only once it is on the screen: the table's
      // stands in for it.
      const QWidget* table = parentWidget();
      const QMargins margins =
          table && table->windowHandle() ? table->windowHandle()->frameMargins() : QMargins();
      resize(frame.size().shrunkBy(margins));
      move(frame.topLeft());
    }
    placed_ = pos();
  }
  show();
  raise();
  if (!tree_->currentItem() && tree_->topLevelItemCount() > 0)
    tree_->setCurrentItem(tree_->topLevelItem(0));
}

void HandHistoryWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Put somewhere else by the player: the next hand history opens there.
  if (!event->spontaneous() && placed_ && pos() != *placed_) lastPutAt = pos();
}

void HandHistoryWindow::Follow() {
  const std::vector<HistoryEntry> entries = HistoryEntries(history_);
  // The history only grows within a table visit; anything else starts over.
  if (entries.size() < entries_.size()) Rebuild();
  // Only the newest entry can have changed: an earlier round is decided
  // before the next one is dealt.
  const size_t first = entries_.empty() ? 0 : entries_.size() - 1;
  for (size_t i = first; i < entries.size(); ++i) {
    const HistoryLine line = EntryLine(history_, entries[i]);
    if (i < entries_.size()) {
      Sync(entries_[i], line);
      continue;
    }
    auto* item = new QTreeWidgetItem;
    tree_->insertTopLevelItem(0, item);
    Sync(item, line);
    entries_.push_back(item);
    if (!entries[i].round) continue;
    // The newest round shows its lines; the one the window opened before
    // closes again.
    if (opened_ && opened_->isExpanded()) opened_->setExpanded(false);
    item->setExpanded(true);
    opened_ = item;
  }
}

void HandHistoryWindow::Rebuild() {
  tree_->clear();
  entries_.clear();
  opened_ = nullptr;
}

void HandHistoryWindow::Save() {
  const QString path = effects_.SaveFileName(
      this, tr("Save Hand History"), QDir::home().filePath(QStringLiteral("hand-history.txt")));
  if (path.isEmpty()) return;
  QSaveFile file(path);
  const QByteArray text = HistoryText(history_).toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    effects_.ShowMessage(this, MessageKind::Error,
                         tr("The hand history could not be saved to %1").arg(path).toStdString() +
                             "\r\r" + file.errorString().toStdString());
  }
}

}  // namespace durorave
