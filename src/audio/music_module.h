#pragma once

#include <string>
#include <vector>

#include "platform/media_player.h"

namespace durorave {

// The FluidSynth player built as a module of its own, durorave-music.so, that
// the game loads once its lobby has painted (load_music_module.h): FluidSynth
// and the forty libraries it brings with it took longer to map than the
// lobby takes to build.
//
// The module's one entry point makes a FluidSynthPlayer with the output and
// sound font of the environment and the files to warm up. No exception
// leaves the module: when the player cannot be made, it returns nullptr with
// the error box's text in `failure`.
using NewMusicPlayer = MediaPlayer* (*)(const std::vector<std::string>& warmUp,
                                        std::string& failure);
inline constexpr char kNewMusicPlayerSymbol[] = "DuroraveNewMusicPlayer";

}  // namespace durorave
