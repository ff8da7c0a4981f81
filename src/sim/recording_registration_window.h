#pragma once

#include <string>

#include "lobby/registration_window.h"
#include "sim/event.h"

namespace durorave {

// The registration dialog without a screen: holds what is typed into its two
// edit boxes, records message boxes as events and remembers that it was
// closed.
class RecordingRegistrationWindow : public RegistrationWindow, public EventRecorder {
 public:
  void ShowMessage(MessageKind kind, const ShownText& text) override;
  void Close() override { closed = true; }

  // Replaces the box's text with text as if typed: what the box refuses is dropped.
  void TypeEdName(const std::string& text);
  void TypeEdPassword(const std::string& text);

  std::string edName;
  std::string edPassword;
  bool closed = false;
};

}  // namespace durorave
