#pragma once

#include <string>

#include "core/shown_text.h"
#include "platform/message_kind.h"

namespace durorave {

// Everything the password check asks of the "Password" prompt. What is
// typed into it reaches the logic with the click on OK.
class PasswordPromptWindow {
 public:
  virtual ~PasswordPromptWindow() = default;

  // A modal box with a single OK button.
  virtual void ShowMessage(MessageKind kind, const ShownText& text) = 0;
  // Ends the prompt's modal run.
  virtual void Close() = 0;
};

}  // namespace durorave
