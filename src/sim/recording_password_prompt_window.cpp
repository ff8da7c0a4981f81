#include "sim/recording_password_prompt_window.h"

namespace durorave {

void RecordingPasswordPromptWindow::ShowMessage(MessageKind kind, const std::string& text) {
  Record(BoxEvent(kind, text));
}

}  // namespace durorave
