#pragma once

#include <string>

#include "core/shown_text.h"
#include "platform/message_kind.h"

namespace durorave {

// Everything the registration logic asks of the "New Player Registry"
// dialog. What is typed into it reaches the logic with the click on OK.
class RegistrationWindow {
 public:
  virtual ~RegistrationWindow() = default;

  // A modal box with a single OK button.
  virtual void ShowMessage(MessageKind kind, const ShownText& text) = 0;
  // Ends the dialog's modal run.
  virtual void Close() = 0;
};

}  // namespace durorave
