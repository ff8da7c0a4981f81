#include "audio/music_module.h"

#include <type_traits>

#include "audio/failure_text.h"
#include "audio/fluidsynth_player.h"

extern "C" __attribute__((visibility("default"))) durorave::MediaPlayer* DuroraveNewMusicPlayer(
    const std::vector<std::string>& warmUp, std::string& failure) {
  using namespace durorave;
  try {
    return new FluidSynthPlayer(AudioOutputFromEnvironment(), SoundFontFromEnvironment(), warmUp);
  } catch (...) {
    failure = MusicFailureText();
    return nullptr;
  }
}

// The entry point has the type the loader expects.
static_assert(std::is_same_v<decltype(&DuroraveNewMusicPlayer), durorave::NewMusicPlayer>);
