#pragma once

#include <string>

#include "lobby/password_prompt_window.h"
#include "sim/event.h"

namespace durorave {

// The password prompt without a screen: holds what is typed into Edit1
// (which takes any text), records message boxes as events and remembers that
// it was closed.
class RecordingPasswordPromptWindow : public PasswordPromptWindow, public EventRecorder {
 public:
  void ShowMessage(MessageKind kind, const ShownText& text) override;
  void Close() override { closed = true; }

  std::string edit1;
  bool closed = false;
};

}  // namespace durorave
