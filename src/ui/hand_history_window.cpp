#include "ui/hand_history_window.h"

#include <QComboBox>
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
#include <QScrollBar>
#include <QShortcut>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>
#include <optional>

#include "ui/fonts.h"
#include "ui/hand_history_lines.h"
#include "ui/hand_history_listing.h"
#include "ui/hand_history_model.h"
#include "ui/hand_history_place.h"
#include "ui/window_effects.h"

namespace durorave {

namespace {

// Where the player last put a hand history in this run.
std::optional<QPoint> lastPutAt;

}  // namespace

HandHistoryWindow::HandHistoryWindow(const HandHistory& history, WindowEffects& effects,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), effects_(effects) {
  setObjectName(QStringLiteral("HandHistoryWindow"));
  // Shown from the table's menu or Ctrl+H, the keyboard stays with the table.
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(680, 480);

  tree_ = new QTreeView(this);
  tree_->setObjectName(QStringLiteral("HistoryTree"));
  tree_->setHeaderHidden(true);
  // Every row as high as the first: nothing measures the rows.
  tree_->setUniformRowHeights(true);
  // Latin text in a sans face, the computer's words in the table's face.
  QFont text = tree_->font();
  text.setFamilies({QStringLiteral("DejaVu Sans"), TableFontFamily()});
  text.setPixelSize(14);
  tree_->setFont(text);
  // A long line scrolls sideways rather than losing its end: the column is
  // as wide as the widest line made, each line measured once as it is made.
  tree_->header()->setStretchLastSection(false);
  tree_->header()->setSectionResizeMode(QHeaderView::Fixed);
  model_ = new HandHistoryModel(
      [metrics = QFontMetrics(text), tree = tree_](const QString& line, int depth) {
        return metrics.horizontalAdvance(line) + (depth + 1) * tree->indentation() +
               2 * metrics.averageCharWidth();
      },
      this);
  tree_->setModel(model_);
  // Measured while the view paints: the column grows after it.
  connect(
      model_, &HandHistoryModel::WidestGrew, this,
      [this] { tree_->header()->resizeSection(0, model_->Widest()); }, Qt::QueuedConnection);
  connect(model_, &HandHistoryModel::RoundAdded, this, &HandHistoryWindow::OpenNewest);
  connect(model_, &HandHistoryModel::LinesAdded, this, &HandHistoryWindow::OpenLines);
  // A round opened by the player shows its streets' moves.
  connect(tree_, &QTreeView::expanded, this, [this](const QModelIndex& entry) {
    if (entry.parent().isValid()) return;
    for (int row = 0; row < model_->rowCount(entry); ++row) OpenLines(model_->index(row, 0, entry));
  });
  // More rows only as the player scrolls to the last ones.
  auto* bar = tree_->verticalScrollBar();
  auto atEnd = [this, bar] { model_->SetAtEnd(bar->value() >= bar->maximum() - bar->pageStep()); };
  connect(bar, &QScrollBar::valueChanged, this, atEnd);
  connect(bar, &QScrollBar::rangeChanged, this, atEnd);
  model_->List(std::make_unique<VisitListing>(history_));
  if (model_->hasChildren(model_->index(0, 0))) OpenNewest(model_->index(0, 0));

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

  filter_ = new QComboBox(this);
  filter_->setObjectName(QStringLiteral("HistoryFilter"));
  filter_->addItems({QString(), QString(), QString()});
  connect(filter_, &QComboBox::activated, this, &HandHistoryWindow::ListChosen);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(filter_);
  layout->addWidget(tree_);
  layout->addLayout(buttons);
  TranslateOwnTexts();
}

void HandHistoryWindow::TranslateOwnTexts() {
  setWindowTitle(tr("Hand History"));
  tree_->setAccessibleName(tr("Rounds, newest first"));
  save_->setText(tr("&Save As…"));
  filter_->setItemText(0, tr("This visit"));
  filter_->setItemText(1,
                       tr("%1's earlier visits").arg(QString::fromStdString(history_.PlayerName)));
  filter_->setItemText(2, tr("Every round kept"));
  filter_->setAccessibleName(tr("Rounds shown"));
  close_->setText(tr("&Close"));
}

void HandHistoryWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  // The lines shown again in the new language, in place: what the player
  // opened or closed stays so, and only what is shown is made again.
  TranslateOwnTexts();
  model_->Retranslate();
  tree_->header()->resizeSection(0, model_->Widest());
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
  if (!tree_->currentIndex().isValid() && model_->rowCount() > 0)
    tree_->setCurrentIndex(model_->index(0, 0));
}

void HandHistoryWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Put somewhere else by the player: the next hand history opens there.
  if (!event->spontaneous() && placed_ && pos() != *placed_) lastPutAt = pos();
}

void HandHistoryWindow::Follow() { model_->Follow(); }

void HandHistoryWindow::ListChosen() {
  if (filter_->currentIndex() == 0) {
    model_->List(std::make_unique<VisitListing>(history_));
    return;
  }
  try {
    // Its own connection, read on the window's thread when asked.
    const HandStore store(kHandStoreFileName);
    RoundFilter filter;
    if (filter_->currentIndex() == 1) {
      const std::optional<StoredPlayer> player = store.FindCurrentPlayer(history_.PlayerName);
      filter.Player = player ? player->Id : -1;
    }
    model_->List(std::make_unique<StoredListing>(store.ReadRounds(filter)));
  } catch (const HandStoreError& error) {
    filter_->setCurrentIndex(0);
    model_->List(std::make_unique<VisitListing>(history_));
    effects_.ShowMessage(this, MessageKind::Error, error.what());
  }
}

void HandHistoryWindow::OpenNewest(const QModelIndex& entry) {
  if (opened_.isValid() && tree_->isExpanded(opened_)) tree_->collapse(opened_);
  tree_->expand(entry);
  opened_ = entry;
}

void HandHistoryWindow::OpenLines(const QModelIndex& parent) {
  // An entry opens only by the player's or OpenNewest's hand.
  if (parent.parent().isValid() && model_->hasChildren(parent)) tree_->expand(parent);
}

void HandHistoryWindow::Save() {
  const QString path = effects_.SaveFileName(
      this, tr("Save Hand History"), QDir::home().filePath(QStringLiteral("hand-history.txt")));
  if (path.isEmpty()) return;
  QSaveFile file(path);
  model_->Follow();
  // A spreadsheet's or tracker's file gets one line per action.
  const QByteArray text = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
                              ? QByteArray::fromStdString(ListingCsv(*model_->Listing()))
                              : ListingText(history_.PlayerName, *model_->Listing()).toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    effects_.ShowMessage(this, MessageKind::Error,
                         tr("The hand history could not be saved to %1").arg(path).toStdString() +
                             "\r\r" + file.errorString().toStdString());
  }
}

}  // namespace durorave
