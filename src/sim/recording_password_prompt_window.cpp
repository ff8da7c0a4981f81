#include "sim/recording_password_prompt_window.h"

#include "sim/recording_table_window.h"

namespace durorave {

void RecordingPasswordPromptWindow::ShowMessage(MessageKind kind, const std::string& text) {
  Record({{"box", MessageKindName(kind)}, {"text", text}});
}

}  // namespace durorave
