#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sim/event.h"
#include "table/table_window.h"

namespace durorave {

// A table window without a screen: it keeps every control's state as the
// real window would, records what a player would have noticed as events in
// the headless driver's format, and answers Yes/No questions from a queue.
class RecordingTableWindow : public TableWindow, public EventRecorder {
 public:
  RecordingTableWindow();

  void SetVisible(Control control, bool visible) override;
  bool IsVisible(Control control) const override;
  void SetText(Control control, const std::string& text) override;
  std::string Text(Control control) const override;
  void SetCardFaceUp(int position, bool faceUp) override;
  bool IsCardFaceUp(int position) const override;
  void SetCard(int position, Card card) override { cards_[position] = card; }
  void SetMenuEnabled(MenuItem item, bool enabled) override;
  void SetMenuChecked(MenuItem item, bool checked) override;
  bool IsMenuChecked(MenuItem item) const override;
  void SetMenuCaption(MenuItem item, const std::string& caption) override;
  std::string MenuCaption(MenuItem item) const override;
  void RepaintAndPause(int ms) override;
  bool Ask(MessageKind kind, const std::string& text) override;
  bool ScreenIs640Wide() const override { return screen640; }
  void SetMaximized(bool maximized) override { this->maximized = maximized; }
  void MinimizeApplication() override;
  void ShowHelpContents() override;
  void ShowAboutBox() override;
  void ShowRecordView(const Ranking& rows) override;
  void ReleaseTable() override { released = true; }

  bool IsMenuEnabled(MenuItem item) const { return menuEnabled_[static_cast<size_t>(item)]; }
  // The card a position shows when face up.
  Card CardAt(int position) const { return cards_[position]; }

  // Answers for Ask, taken from the front; an empty queue answers No.
  std::deque<bool> answers;
  // When set, asked instead of the queue.
  std::function<bool(MessageKind, const std::string&)> answerer;

  bool screen640 = false;
  bool maximized = false;
  bool released = false;

 private:
  std::map<Control, bool> visible_;
  std::map<Control, std::string> text_;
  std::array<bool, 11> faceUp_{};
  std::array<Card, 11> cards_{};
  std::vector<bool> menuEnabled_;
  std::vector<bool> menuChecked_;
  std::vector<std::string> menuCaption_;
};

}  // namespace durorave
