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

}  // namespace durorave
