#include "audio/load_music_module.h"

#include <dlfcn.h>

#include "audio/music_module.h"
#include "platform/game_folder.h"
#include "platform/platform_error.h"

namespace durorave {

std::filesystem::path MusicModulePath() {
  const std::filesystem::path folder = ExecutablePath().parent_path();
  const std::filesystem::path beside = folder / "durorave-music.so";
  std::error_code error;
  if (std::filesystem::exists(beside, error)) return beside;
  return (folder / DURORAVE_MUSIC_MODULE_FROM_BIN / "durorave-music.so").lexically_normal();
}

std::unique_ptr<MediaPlayer> LoadMusicModule(const std::filesystem::path& module,
                                             const std::vector<std::string>& warmUp) {
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw PlatformError(std::string("The music cannot play: ") + dlerror());
  auto make = reinterpret_cast<NewMusicPlayer>(dlsym(handle, kNewMusicPlayerSymbol));
  if (!make) throw PlatformError(std::string("The music cannot play: ") + dlerror());
  std::string failure;
  std::unique_ptr<MediaPlayer> player(make(warmUp, failure));
  if (!player) throw PlatformError(failure);
  return player;
}

}  // namespace durorave
