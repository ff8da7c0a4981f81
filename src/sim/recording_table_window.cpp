#include "sim/recording_table_window.h"

namespace durorave {

void RecordingTableWindow::Pause(int ms) { Record({{"pause", ms}}); }

bool RecordingTableWindow::Ask(MessageKind kind, const ShownText& said) {
  const std::string text = said.Chinese();
  bool yes = false;
  if (answerer) {
    yes = answerer(kind, text);
  } else if (!answers.empty()) {
    yes = answers.front();
    answers.pop_front();
  }
  Record({{"box", MessageKindName(kind)}, {"text", text}, {"answer", yes ? "yes" : "no"}});
  return yes;
}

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

}  // namespace durorave
