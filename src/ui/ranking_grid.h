#pragma once

#include <QTableWidget>

#include "records/ranking.h"

namespace durorave {

// The ranking as a 3 x 10 grid: headers in the first row, the nine gambler's
// titles in the first column, name and wins:losses beside them. Rows are
// selected whole; selecting one does nothing by itself.
class RankingGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit RankingGrid(QWidget* parent = nullptr);

  // Names and results of rows 1..9; the titles stay.
  void ShowRanking(const Ranking& rows);
};

}  // namespace durorave
