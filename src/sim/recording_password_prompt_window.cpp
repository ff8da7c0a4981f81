#include "sim/recording_password_prompt_window.h"

namespace durorave {

void RecordingPasswordPromptWindow::ShowMessage(MessageKind kind, const ShownText& text) {
  Record(BoxEvent(kind, text.Chinese()));
}

}  // namespace durorave
