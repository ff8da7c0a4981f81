#pragma once

#include <QDialog>

#include "records/ranking.h"

namespace durorave {

class RankingGrid;

// TRecForm, "Player Record": the ranking as it would stand with the current
// player placed among the listed ones; read only, closed with OK.
class RecordView : public QDialog {
  Q_OBJECT

 public:
  RecordView(const Ranking& rows, QWidget* parent = nullptr);

  RankingGrid* Grid() const { return grid_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  RankingGrid* grid_;
};

}  // namespace durorave
