#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lobby/password_prompt_window.h"
#include "sim/event.h"

namespace durorave {

// The password prompt without a screen: keeps Edit1 (which takes any text),
// records message boxes as events and remembers that it was closed.
class RecordingPasswordPromptWindow : public PasswordPromptWindow, public EventRecorder {
 public:
  std::string Edit1Text() const override { return edit1; }
  void ShowMessage(MessageKind kind, const std::string& text) override;
  void Close() override { closed = true; }

  std::string edit1;
  bool closed = false;
};

}  // namespace durorave
