#pragma once

#include <optional>
#include <vector>

#include "sim/question_recorder.h"
#include "table/table_window.h"

namespace durorave {

// A table window without a screen: records what a player would have noticed
// as events in the headless driver's format, and answers Yes/No questions
// from a queue. What the table shows is the logic's own display.
class RecordingTableWindow : public TableWindow, public QuestionRecorder {
 public:
  void Render(const TableDisplay& display) override { rendered = display; }
  void Pause(int ms) override;
  bool Ask(MessageKind kind, const ShownText& text) override { return AnswerAndRecord(kind, text); }
  void ShowMessage(MessageKind kind, const ShownText& text) override;
  void SetMaximized(bool maximized) override { this->maximized = maximized; }
  void MinimizeApplication() override;
  void ShowHelpContents() override;
  void ShowAboutBox() override;
  void ShowRecordView(const Ranking& rows) override;
  void ShowHandHistory(const HandHistory& history) override;
  void KeepShowChances(bool on) override { showChancesKept = on; }
  void ShowStatistics(const StatisticsRequest& request) override;
  void ReleaseTable() override { released = true; }
  // Kept, not recorded as an event: the driver's lines stay as they were.
  void ShowHandDatabaseNotice(const ShownText& text) override {
    handDatabaseNotices.push_back(text);
  }

  // The display last rendered: what a window would now show.
  std::optional<TableDisplay> rendered;
  bool maximized = false;
  bool released = false;
  // What Options → Show Chances last asked to keep.
  std::optional<bool> showChancesKept;
  std::vector<ShownText> handDatabaseNotices;
};

}  // namespace durorave
