#pragma once

#include <exception>
#include <string>

#include "platform/platform_error.h"

namespace durorave {

// The error box's text for the exception being handled; call it only inside
// a catch block. A PlatformError says what failed in its own words; any
// other exception (a std::system_error, a std::bad_alloc, ...) is named
// after the music it kept from playing.
inline std::string MusicFailureText() {
  try {
    throw;
  } catch (const PlatformError& error) {
    return error.what();
  } catch (const std::exception& error) {
    return std::string("The music cannot play: ") + error.what();
  } catch (...) {
    return "The music cannot play: an unknown error.";
  }
}

// A failure kept to be reported later, with whether it was the lack of an
// audio output (NoAudioOutputError), which the table answers differently.
struct MusicFailure {
  std::string text;
  bool noAudioOutput = false;

  [[noreturn]] void Throw() const {
    if (noAudioOutput) throw NoAudioOutputError(text);
    throw PlatformError(text);
  }
};

// The failure for the exception being handled; call it only inside a catch
// block.
inline MusicFailure KeptMusicFailure() {
  try {
    throw;
  } catch (const NoAudioOutputError& error) {
    return {error.what(), true};
  } catch (...) {
    return {MusicFailureText()};
  }
}

}  // namespace durorave
