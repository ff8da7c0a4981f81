#include "sim/recording_lobby_window.h"

namespace durorave {

void RecordingLobbyWindow::ShowMessage(MessageKind kind, const std::string& text) {
  Record(BoxEvent(kind, text));
}

bool RecordingLobbyWindow::Ask(MessageKind kind, const std::string& text) {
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

void RecordingLobbyWindow::RunRegistrationDialog() {
  if (onRegistrationDialog) onRegistrationDialog();
}

void RecordingLobbyWindow::RunPasswordPrompt() {
  if (onPasswordPrompt) onPasswordPrompt();
}

void RecordingLobbyWindow::CreateTableWindow() {
  if (onCreateTableWindow) onCreateTableWindow();
}

}  // namespace durorave
