#include "sim/recording_table_window.h"

#include "table/table_layout.h"

namespace durorave {

namespace {
constexpr int kControlCount = static_cast<int>(Control::LabelPlayerMoney) + 1;
constexpr int kMenuItemCount = static_cast<int>(MenuItem::AboutDurorave1) + 1;
}  // namespace

RecordingTableWindow::RecordingTableWindow() {
  for (int i = 0; i < kControlCount; ++i) {
    const auto c = static_cast<Control>(i);
    visible_[c] = InitiallyVisible(c);
    text_[c] = InitialText(c);
  }
  for (int i = 0; i < kMenuItemCount; ++i) {
    const auto item = static_cast<MenuItem>(i);
    menuEnabled_.push_back(InitiallyEnabled(item));
    menuChecked_.push_back(false);
    menuCaption_.push_back(InitialMenuCaption(item));
  }
}

void RecordingTableWindow::SetVisible(Control control, bool visible) {
  visible_[control] = visible;
}
bool RecordingTableWindow::IsVisible(Control control) const { return visible_.at(control); }
void RecordingTableWindow::SetText(Control control, const std::string& text) {
  text_[control] = text;
}
std::string RecordingTableWindow::Text(Control control) const { return text_.at(control); }
void RecordingTableWindow::SetCardFaceUp(int position, bool faceUp) { faceUp_[position] = faceUp; }
bool RecordingTableWindow::IsCardFaceUp(int position) const { return faceUp_[position]; }

void RecordingTableWindow::SetMenuEnabled(MenuItem item, bool enabled) {
  menuEnabled_[static_cast<size_t>(item)] = enabled;
}
void RecordingTableWindow::SetMenuChecked(MenuItem item, bool checked) {
  menuChecked_[static_cast<size_t>(item)] = checked;
}
bool RecordingTableWindow::IsMenuChecked(MenuItem item) const {
  return menuChecked_[static_cast<size_t>(item)];
}
void RecordingTableWindow::SetMenuCaption(MenuItem item, const std::string& caption) {
  menuCaption_[static_cast<size_t>(item)] = caption;
}
std::string RecordingTableWindow::MenuCaption(MenuItem item) const {
  return menuCaption_[static_cast<size_t>(item)];
}

void RecordingTableWindow::RepaintAndPause(int ms) { Record({{"pause", ms}}); }

bool RecordingTableWindow::Ask(MessageKind kind, const std::string& text) {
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

void RecordingTableWindow::MinimizeApplication() { Record({{"minimize", true}}); }
void RecordingTableWindow::ShowHelpContents() { Record({{"help", "contents"}}); }
void RecordingTableWindow::ShowAboutBox() { Record({{"show", "TAboutBox"}}); }

void RecordingTableWindow::ShowRecordView(const Ranking& rows) {
  Event grid = Event::array();
  for (const RankingRow& row : rows) grid.push_back({row.Title, row.Name, row.Results});
  Record({{"show", "TRecForm"}, {"grid", grid}});
}

}  // namespace durorave
