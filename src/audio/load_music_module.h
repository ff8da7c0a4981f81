#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/media_player.h"

namespace durorave {

// The music module (music_module.h) beside the running program (the build
// tree), else where `cmake --install` puts it, relative to the program's
// bin/ folder.
std::filesystem::path MusicModulePath();

// Loads the music module and makes its player, which loads its sound font
// and the warm-up files' instruments: a tenth of a second and more, for the
// loader's thread (player_loader.h). Throws PlatformError with the reason
// when the module or the player cannot be had. The module stays loaded for
// the program's life.
std::unique_ptr<MediaPlayer> LoadMusicModule(const std::filesystem::path& module,
                                             const std::vector<std::string>& warmUp);

}  // namespace durorave
