#pragma once

#include "ui/ranking_grid.h"

namespace durorave {

// The lobby's ranking grid `table`, in fixed-pitch text with lines only
// between the fixed cells and the rest. The cursor never enters the fixed
// cells. Choosing a row with the mouse or the arrow keys says so once.
class LobbyRankingGrid : public RankingGrid {
  Q_OBJECT

 public:
  explicit LobbyRankingGrid(QWidget* parent = nullptr);

  // Columns, rows and font this many times their layout's size, crisp.
  void SetScale(qreal scale);

 signals:
  // The user chose row 1..9 (column 1..2 under the mouse or the cursor).
  void RowChosen(int column, int row);

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // Typing letters does not jump to a name.
  void keyboardSearch(const QString& /*search*/) override {}

 private:
  void ChooseAt(const QPoint& position);
};

}  // namespace durorave
