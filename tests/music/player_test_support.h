// What the player tests share: a folder of tunes, the files no player may
// open, waiting for what playback brings about, and holding a loader back.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "midi_bytes.h"
#include "support/temporary_directory.h"

namespace durorave::test {

class TuneFolder {
 public:
  std::string Write(const std::string& name, const Bytes& bytes) const {
    WriteBytes(dir_.path() / name, bytes);
    return Path(name);
  }
  std::string Path(const std::string& name) const { return (dir_.path() / name).string(); }
  std::string Folder() const { return dir_.path().string(); }

 private:
  TemporaryDirectory dir_;
};

// A file Open refuses, and part of the reason it gives.
struct BadTune {
  const char* name;
  std::function<std::string(const TuneFolder&)> make;  // returns the path to open
  const char* text;
};

inline std::vector<BadTune> BadTunes() {
  return {
      {"MissingFile", [](const TuneFolder& t) { return t.Path("04.MID"); },
       "No such file or directory"},
      {"Folder", [](const TuneFolder& t) { return t.Folder(); }, "folder"},
      {"TextFile",
       [](const TuneFolder& t) {
         return t.Write("04.MID", {'h', 'i', '\n'});
       },
       "not a standard MIDI file"},
      {"CutShort",
       [](const TuneFolder& t) {
         Bytes tune = OneNoteTune(4);
         tune.resize(tune.size() - 5);
         return t.Write("04.MID", tune);
       },
       "not a standard MIDI file"},
  };
}

// Waits for a condition that playback or a loader brings about; the bound
// only keeps a broken player from hanging the test.
inline bool Eventually(const std::function<bool()>& condition) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Holds a loader's thread until the test opens it. It gives up after a
// minute, so that a call that wrongly waits for the loader fails the test
// (GaveUp) instead of hanging it.
class Gate {
 public:
  void Open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }
  void Pass() {
    std::unique_lock lock(mutex_);
    if (!opened_.wait_for(lock, std::chrono::seconds(60), [this] { return open_; })) gaveUp_ = true;
  }
  bool GaveUp() const {
    std::lock_guard lock(mutex_);
    return gaveUp_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
  bool gaveUp_ = false;
};

}  // namespace durorave::test
