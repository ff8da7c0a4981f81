#pragma once

#include <string>
#include <vector>

#include "platform/media_player.h"

namespace durorave {

// The FluidSynth player built as a module of its own, durorave-music.so, that
// the game loads once it has started (module_music_player.h): FluidSynth and
// the forty libraries it brings with it took longer to map than the lobby
// takes to build.
//
// The module's one entry point makes a FluidSynthPlayer with the output and
// sound font of the environment and the files to warm up.
using NewMusicPlayer = MediaPlayer* (*)(const std::vector<std::string>& warmUp);
inline constexpr char kNewMusicPlayerSymbol[] = "DuroraveNewMusicPlayer";

}  // namespace durorave
