#pragma once

#include <QFont>
#include <QTableWidget>
#include <array>

#include "records/ranking.h"

namespace durorave {

// The ranking as a 3 x 10 grid: the headers in the first row and the
// gambler's titles in the first column on fixed teal cells, names and
// wins:losses beside them on green, all in silver. Rows are selected whole
// and show navy.
class RankingGrid : public QTableWidget {
  Q_OBJECT

 public:
  struct Look {
    std::array<int, 3> columnWidths;
    int rowHeight;
    QFont font;
  };

  RankingGrid(const Look& look, QWidget* parent = nullptr);

  // The columns' widths, the rows' height and the font.
  void SetLook(const Look& look);

  static bool IsFixed(int column, int row) { return column == 0 || row == 0; }

  void SetCellText(int column, int row, const QString& text);
  // Headers, titles, names and results as the ranking has them.
  void ShowRanking(const Ranking& rows);
};

}  // namespace durorave
