#include "sim/recording_registration_window.h"

#include "records/typed_text.h"

namespace durorave {

void RecordingRegistrationWindow::ShowMessage(MessageKind kind, const ShownText& text) {
  Record(BoxEvent(kind, text.Chinese()));
}

void RecordingRegistrationWindow::TypeEdName(const std::string& text) { edName = TypedName(text); }

void RecordingRegistrationWindow::TypeEdPassword(const std::string& text) {
  edPassword = TypedPassword(text);
}

}  // namespace durorave
