#pragma once

#include <string>

#include "platform/message_kind.h"

namespace durorave {

// Everything the registration logic asks of the "New Player Registry"
// dialog. Texts are UTF-8.
class RegistrationWindow {
 public:
  virtual ~RegistrationWindow() = default;

  virtual std::string EdNameText() const = 0;
  virtual void SetEdNameText(const std::string& text) = 0;
  virtual std::string EdPasswordText() const = 0;
  virtual void SetEdPasswordText(const std::string& text) = 0;
  // A modal box with a single OK button.
  virtual void ShowMessage(MessageKind kind, const std::string& text) = 0;
  // Ends the dialog's modal run.
  virtual void Close() = 0;
};

}  // namespace durorave
