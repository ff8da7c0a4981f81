#include "sim/recording_table_window.h"

namespace durorave {

void RecordingTableWindow::Pause(int ms) { Record({{"pause", ms}}); }

void RecordingTableWindow::ShowMessage(MessageKind kind, const ShownText& text) {
  Record(BoxEvent(kind, text.Chinese()));
}

void RecordingTableWindow::MinimizeApplication() { Record({{"minimize", true}}); }
void RecordingTableWindow::ShowHelpContents() { Record({{"help", "contents"}}); }
void RecordingTableWindow::ShowAboutBox() { Record({{"show", "TAboutBox"}}); }

void RecordingTableWindow::ShowRecordView(const Ranking& rows) {
  Event grid = Event::array();
  for (const RankingRow& row : rows) grid.push_back({row.Title, row.Name, row.Results});
  Record({{"show", "TRecForm"}, {"grid", grid}});
}

void RecordingTableWindow::ShowHandHistory(const HandHistory& history) {
  size_t rounds = 0;
  for (const HistoryMatch& match : history.Matches) rounds += match.Rounds.size();
  Record({{"show", "HandHistory"}, {"rounds", rounds}});
}

void RecordingTableWindow::ShowStatistics(const StatisticsRequest& request) {
  Record(StatisticsEvent(request));
}

}  // namespace durorave
