#include "audio/module_music_player.h"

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

ModuleMusicPlayer::ModuleMusicPlayer(std::filesystem::path module,
                                     std::vector<std::string> warmUp) {
  loader_ = std::thread([this, module = std::move(module), warmUp = std::move(warmUp)] {
    std::unique_ptr<MediaPlayer> player;
    std::string failure;
    if (void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      if (auto make = reinterpret_cast<NewMusicPlayer>(dlsym(handle, kNewMusicPlayerSymbol)))
        player.reset(make(warmUp));
      else
        failure = dlerror();
    } else {
      failure = dlerror();
    }
    std::lock_guard lock(mutex_);
    player_ = std::move(player);
    if (!player_) failure_ = "The music cannot play: " + failure;
    done_ = true;
    loaded_.notify_all();
  });
}

ModuleMusicPlayer::~ModuleMusicPlayer() {
  loader_.join();
  player_.reset();
}

MediaPlayer* ModuleMusicPlayer::Loaded() const {
  std::unique_lock lock(mutex_);
  loaded_.wait(lock, [this] { return done_; });
  return player_.get();
}

MediaPlayer& ModuleMusicPlayer::LoadedOrThrow() const {
  MediaPlayer* player = Loaded();
  if (!player) throw PlatformError(failure_);
  return *player;
}

void ModuleMusicPlayer::Open() {
  MediaPlayer& player = LoadedOrThrow();
  player.SetFileName(fileName_);
  player.Open();
}

void ModuleMusicPlayer::Play() {
  if (MediaPlayer* player = Loaded()) player->Play();
}

void ModuleMusicPlayer::Stop() {
  if (MediaPlayer* player = Loaded()) player->Stop();
}

void ModuleMusicPlayer::Close() {
  if (MediaPlayer* player = Loaded()) player->Close();
}

bool ModuleMusicPlayer::IsOpen() const {
  MediaPlayer* player = Loaded();
  return player && player->IsOpen();
}

PlayerMode ModuleMusicPlayer::Mode() const {
  MediaPlayer* player = Loaded();
  return player ? player->Mode() : PlayerMode::NotReady;
}

}  // namespace durorave
