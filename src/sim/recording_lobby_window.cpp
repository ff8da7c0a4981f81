#include "sim/recording_lobby_window.h"

namespace durorave {

void RecordingLobbyWindow::ShowMessage(MessageKind kind, const ShownText& text) {
  Record(BoxEvent(kind, text.Chinese()));
}

bool RecordingLobbyWindow::Ask(MessageKind kind, const ShownText& said) {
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
