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

// The media player found no audio output to play through: no sound device,
// no sound server. Unlike a missing or damaged tune, no other track would
// play either; the table's music logic catches it and turns the music off.
class NoAudioOutputError : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

}  // namespace durorave
