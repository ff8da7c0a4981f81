#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "sim/event.h"
#include "table/table_window.h"

namespace durorave {

// A table window without a screen: records what a player would have noticed
// as events in the headless driver's format, and answers Yes/No questions
// from a queue. What the table shows is the logic's own display.
class RecordingTableWindow : public TableWindow, public EventRecorder {
 public:
  void Render(const TableDisplay& display) override { rendered = display; }
  void Pause(int ms) override;
  bool Ask(MessageKind kind, const ShownText& text) override;
  void ShowMessage(MessageKind kind, const ShownText& text) override;
  void SetMaximized(bool maximized) override { this->maximized = maximized; }
  void MinimizeApplication() override;
  void ShowHelpContents() override;
  void ShowAboutBox() override;
  void ShowRecordView(const Ranking& rows) override;
  void ShowHandHistory(const HandHistory& history) override;
  void ReleaseTable() override { released = true; }

  // Answers for Ask, taken from the front; an empty queue answers No.
  std::deque<bool> answers;
  // When set, asked instead of the queue, with the text in Chinese.
  std::function<bool(MessageKind, const std::string&)> answerer;

  // The display last rendered: what a window would now show.
  std::optional<TableDisplay> rendered;
  bool maximized = false;
  bool released = false;
};

}  // namespace durorave
