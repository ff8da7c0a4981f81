#pragma once

#include <string>

namespace durorave {

enum class PlayerMode { NotReady, Stopped, Playing, Recording, Seeking, Paused, Open };

// The hidden media player that plays one music file at a time.
// Open reports failure by throwing PlatformError with the back-end's own text.
class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;
  virtual void SetFileName(const std::string& path) = 0;
  virtual std::string FileName() const = 0;
  // Closes any open file first, then opens the named one.
  virtual void Open() = 0;
  // Starts the open file from its beginning and returns at once.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Stopped means an open file has played to its end; never while no file is open.
  virtual PlayerMode Mode() const = 0;
};

}  // namespace durorave
