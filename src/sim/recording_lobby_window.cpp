#include "sim/recording_lobby_window.h"

namespace durorave {

void RecordingLobbyWindow::ShowMessage(MessageKind kind, const std::string& text) {
  Record(BoxEvent(kind, text));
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

bool RecordingLobbyWindow::IsEnabled(LobbyControl control) const {
  const auto it = enabled.find(control);
  return it == enabled.end() || it->second;
}

}  // namespace durorave
