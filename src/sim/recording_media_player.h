#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/media_player.h"
#include "sim/event.h"

namespace durorave {

// A media player without sound: Open succeeds when the file exists, Play
// plays until TrackEnd is called. Stop and Close with no file open do
// nothing. Records the driver's play, stop and close events.
class RecordingMediaPlayer : public MediaPlayer, public EventRecorder {
 public:
  void SetFileName(const std::string& path) override { fileName_ = path; }
  std::string FileName() const override { return fileName_; }
  void Open() override;
  void Play() override;
  void Stop() override;
  void Close() override;
  bool IsOpen() const override { return open_; }
  PlayerMode Mode() const override;

  // The track now playing reaches its end.
  void TrackEnd();
  // The table window is destroyed: the open file closes without an event.
  void Release();

 private:
  std::string fileName_;
  bool open_ = false;
  bool playing_ = false;
};

}  // namespace durorave
