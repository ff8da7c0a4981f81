#pragma once

#include <QWidget>
#include <functional>
#include <stop_token>

#include "platform/background_job.h"
#include "records/player_statistics.h"

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace durorave {

// "Statistics": a player's figures as text, the money over the latest visit
// and the win rate over the matches as line charts, and the hands made
// against their expected shares as a bar chart with its table. Every chart
// also states its figures in words (accessible description). Modeless.
class StatisticsWindow : public QWidget {
  Q_OBJECT

 public:
  // Reads the player's stored rounds and adds them up; runs beside the
  // window's thread.
  using Compute = std::function<PlayerStatistics(std::stop_token)>;

  explicit StatisticsWindow(QWidget* parent = nullptr);
  ~StatisticsWindow() override;

  // Shows the window at once, saying it is counting, then the figures once
  // `compute` has ended beside the window's thread. A failure is said in
  // the window.
  void Open(const QString& playerName, Compute compute);
  // Shows these figures.
  void Show(const PlayerStatistics& statistics);
  // Counting beside the window's thread, its figures not shown yet.
  bool Counting() const { return job_.Pending(); }
  // Opens for what the game asks: the player's rounds read from the game
  // folder's hand database.
  void Open(const StatisticsRequest& request);

 signals:
  // The figures of the last Open are shown, or its failure.
  void Computed();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void TakeComputed();
  void TranslateOwnTexts();

  BackgroundJob<PlayerStatistics> job_;
  PlayerStatistics shown_;
  QString playerName_;
  // The status line's text while counting, or the failure.
  QString status_;
  QLabel* heading_;
  QTreeWidget* figures_;
  QTreeWidget* handClasses_;
  QChartView* money_;
  QChartView* winRate_;
  QChartView* handChart_;
  QPushButton* close_;
};

}  // namespace durorave
