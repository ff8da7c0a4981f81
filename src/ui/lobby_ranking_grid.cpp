#include "ui/lobby_ranking_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "ui/lobby_fonts.h"

namespace durorave {

namespace {

constexpr int kRows = 10;
constexpr int kColumns = 3;
constexpr int kColumnWidths[kColumns] = {35, 124, 56};
constexpr int kRowHeight = 18;

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kNavy(0x00, 0x00, 0x80);

bool IsFixed(int column, int row) { return column == 0 || row == 0; }

// Lines only between the fixed cells and the rest; no focus frame, since the
// whole row shows the choice.
class FixedLinesDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    if (!IsFixed(index.column(), index.row())) return;
    painter->save();
    painter->setPen(Qt::black);
    const QRect r = option.rect;
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
  }
};

}  // namespace

LobbyRankingGrid::LobbyRankingGrid(QWidget* parent) : QTableWidget(kRows, kColumns, parent) {
  setObjectName(QStringLiteral("table"));
  setAccessibleName(QStringLiteral("Ranking"));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  for (int column = 0; column < kColumns; ++column) setColumnWidth(column, kColumnWidths[column]);
  for (int row = 0; row < kRows; ++row) setRowHeight(row, kRowHeight);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setShowGrid(false);
  setEditTriggers(NoEditTriggers);
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  // Tab leaves the grid for the next control.
  setTabKeyNavigation(false);
  setItemDelegate(new FixedLinesDelegate(this));
  setFont(LobbyFixedFont(13));

  QPalette colours = palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Base, kGreen);
    colours.setColor(group, QPalette::Window, kGreen);
    colours.setColor(group, QPalette::Text, kSilver);
    colours.setColor(group, QPalette::Highlight, kNavy);
    colours.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  setPalette(colours);

  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      auto* item = new QTableWidgetItem;
      if (IsFixed(column, row)) {
        // Not selectable: the row highlight leaves the title teal.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(kTeal);
      } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      }
      item->setForeground(kSilver);
      setItem(row, column, item);
    }
  }
}

void LobbyRankingGrid::SetCellText(int column, int row, const QString& text) {
  if (QTableWidgetItem* cell = item(row, column)) cell->setText(text);
  // The hidden headers carry the fixed cells' texts for a screen reader,
  // which names a cell by its column's heading and its row's title.
  if (row == 0) setHorizontalHeaderItem(column, new QTableWidgetItem(text));
  if (column == 0) setVerticalHeaderItem(row, new QTableWidgetItem(text));
}

QModelIndex LobbyRankingGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex target = QTableWidget::moveCursor(action, modifiers);
  if (!target.isValid()) return target;
  return model()->index(std::max(target.row(), 1), std::max(target.column(), 1));
}

void LobbyRankingGrid::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  QTableWidget::keyPressEvent(event);
  const int after = currentRow();
  if (after != before && after >= 1) emit RowChosen(currentColumn(), after);
}

void LobbyRankingGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  ChooseAt(event->position().toPoint());
}

void LobbyRankingGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  ChooseAt(event->position().toPoint());
}

// Dragging across rows chooses nothing; only a press does.
void LobbyRankingGrid::mouseMoveEvent(QMouseEvent* /*event*/) {}

void LobbyRankingGrid::ChooseAt(const QPoint& position) {
  setFocus(Qt::MouseFocusReason);
  const QModelIndex index = indexAt(position);
  if (!index.isValid() || IsFixed(index.column(), index.row())) return;
  setCurrentCell(index.row(), index.column());
  emit RowChosen(index.column(), index.row());
}

}  // namespace durorave
