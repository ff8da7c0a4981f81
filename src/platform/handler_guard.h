#pragma once

#include <functional>
#include <string>

namespace durorave {

// The application's general error handler: a modal error box.
class ErrorBox {
 public:
  virtual ~ErrorBox() = default;
  virtual void ShowError(const std::string& text) = 0;
};

// Runs one event handler or timer tick. An error raised inside it (a record
// file or media failure) ends it, and its text is shown once; the program
// goes on.
void RunHandler(ErrorBox& box, const std::function<void()>& handler);

}  // namespace durorave
