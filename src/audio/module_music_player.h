#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/media_player.h"

namespace durorave {

// The music module (music_module.h) beside the running program (the build
// tree), else where `cmake --install` puts it, relative to the program's
// bin/ folder.
std::filesystem::path MusicModulePath();

// The game's media player: loads the music module on a thread of its own
// from construction on and hands every call to the player it makes. A call
// made before the module has loaded waits for it; the module loads within
// tens of milliseconds, long before anyone can reach the table. When the
// module cannot be loaded, Open throws PlatformError with the reason and the
// player stays closed. The module stays loaded for the program's life.
class ModuleMusicPlayer : public MediaPlayer {
 public:
  ModuleMusicPlayer(std::filesystem::path module, std::vector<std::string> warmUp);
  ~ModuleMusicPlayer() override;
  ModuleMusicPlayer(const ModuleMusicPlayer&) = delete;
  ModuleMusicPlayer& operator=(const ModuleMusicPlayer&) = delete;

  void SetFileName(const std::string& path) override { fileName_ = path; }
  std::string FileName() const override { return fileName_; }
  void Open() override;
  void Play() override;
  void Stop() override;
  void Close() override;
  bool IsOpen() const override;
  PlayerMode Mode() const override;

 private:
  // The module's player once loaded, or nullptr when loading failed.
  MediaPlayer* Loaded() const;
  MediaPlayer& LoadedOrThrow() const;

  std::string fileName_;
  mutable std::mutex mutex_;
  mutable std::condition_variable loaded_;
  bool done_ = false;
  std::unique_ptr<MediaPlayer> player_;
  std::string failure_;
  std::thread loader_;
};

}  // namespace durorave
