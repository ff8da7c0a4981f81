#pragma once

#include <stdexcept>
#include <string>

namespace durorave {

// A failure of the platform layer (record file, media device). It is not
// caught by the game's logic: it ends the event handler or timer tick it
// arose in, and the application's general error handler shows its text.
class PlatformError : public std::runtime_error {
 public:
  explicit PlatformError(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace durorave
