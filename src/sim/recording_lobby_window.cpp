#include "sim/recording_lobby_window.h"

namespace durorave {

void RecordingLobbyWindow::ShowMessage(MessageKind kind, const ShownText& text) {
  Record(BoxEvent(kind, text.Chinese()));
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
