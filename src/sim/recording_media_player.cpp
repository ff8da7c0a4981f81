#include "sim/recording_media_player.h"

#include <filesystem>

#include "platform/platform_error.h"

namespace durorave {

void RecordingMediaPlayer::Open() {
  open_ = false;
  playing_ = false;
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName_, error))
    throw PlatformError("Cannot open " + std::filesystem::path(fileName_).filename().string() +
                        ": the file does not exist");
  open_ = true;
}

void RecordingMediaPlayer::Play() {
  if (!open_) return;
  playing_ = true;
  Record({{"play", std::filesystem::path(fileName_).filename().string()}});
}

void RecordingMediaPlayer::Stop() {
  if (!open_) return;
  playing_ = false;
  Record({{"stop", true}});
}

void RecordingMediaPlayer::Close() {
  if (!open_) return;
  open_ = false;
  playing_ = false;
  Record({{"close", true}});
}

PlayerMode RecordingMediaPlayer::Mode() const {
  if (!open_) return PlayerMode::NotReady;
  return playing_ ? PlayerMode::Playing : PlayerMode::Stopped;
}

void RecordingMediaPlayer::TrackEnd() { playing_ = false; }

void RecordingMediaPlayer::Release() {
  open_ = false;
  playing_ = false;
}

}  // namespace durorave
