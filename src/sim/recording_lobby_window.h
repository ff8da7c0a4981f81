#pragma once

#include <functional>
#include <optional>

#include "lobby/lobby_window.h"
#include "sim/question_recorder.h"

namespace durorave {

// The lobby without a screen: records message boxes as events and answers
// Yes/No questions from a queue. The dialogs and the table are opened
// through callbacks the owner sets; what the lobby shows is the logic's own
// display.
class RecordingLobbyWindow : public LobbyWindow, public QuestionRecorder {
 public:
  void Render(const LobbyDisplay& display) override { rendered = display; }
  void ShowMessage(MessageKind kind, const ShownText& text) override;
  bool Ask(MessageKind kind, const ShownText& text) override { return AnswerAndRecord(kind, text); }
  void ShowStatistics(const StatisticsRequest& request) override {
    Record(StatisticsEvent(request));
  }
  void RunRegistrationDialog() override;
  void RunPasswordPrompt() override;
  void CreateTableWindow() override;
  void Close() override { closed = true; }

  // The display last rendered: what a window would now show.
  std::optional<LobbyDisplay> rendered;
  bool closed = false;

  std::function<void()> onRegistrationDialog;
  std::function<void()> onPasswordPrompt;
  std::function<void()> onCreateTableWindow;
};

}  // namespace durorave
