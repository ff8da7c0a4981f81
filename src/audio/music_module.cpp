#include "audio/music_module.h"

#include <type_traits>

#include "audio/fluidsynth_player.h"

extern "C" __attribute__((visibility("default"))) durorave::MediaPlayer* DuroraveNewMusicPlayer(
    const std::vector<std::string>& warmUp) {
  using namespace durorave;
  return new FluidSynthPlayer(AudioOutputFromEnvironment(), SoundFontFromEnvironment(), warmUp);
}

// The entry point has the type the loader expects.
static_assert(std::is_same_v<decltype(&DuroraveNewMusicPlayer), durorave::NewMusicPlayer>);
