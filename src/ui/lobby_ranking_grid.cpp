#include "ui/lobby_ranking_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <array>

#include "ui/fonts.h"

namespace durorave {

namespace {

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
    if (!RankingGrid::IsFixed(index.column(), index.row())) return;
    painter->save();
    painter->setPen(Qt::black);
    const QRect r = option.rect;
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
  }
};

constexpr std::array kColumnWidths = {35, 124, 56};
constexpr int kRowHeight = 18;
constexpr int kFontHeight = 13;

}  // namespace

LobbyRankingGrid::LobbyRankingGrid(QWidget* parent)
    : RankingGrid({kColumnWidths, kRowHeight, LobbyFixedFont(kFontHeight)}, parent) {
  setObjectName(QStringLiteral("table"));
  setAccessibleName(QStringLiteral("Ranking"));
  setShowGrid(false);
  // Tab leaves the grid for the next control.
  setTabKeyNavigation(false);
  setItemDelegate(new FixedLinesDelegate(this));
}

void LobbyRankingGrid::SetScale(qreal scale) {
  Look look{{}, qRound(kRowHeight * scale), LobbyFixedFont(qRound(kFontHeight * scale))};
  // The columns' edges rounded, so that they end where the scaled grid does.
  int left = 0;
  int scaledLeft = 0;
  for (size_t column = 0; column < kColumnWidths.size(); ++column) {
    left += kColumnWidths[column];
    look.columnWidths[column] = qRound(left * scale) - scaledLeft;
    scaledLeft += look.columnWidths[column];
  }
  SetLook(look);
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
