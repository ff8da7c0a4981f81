#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "audio/failure_text.h"
#include "platform/background_job.h"
#include "platform/media_player.h"

namespace durorave {

// The game's media player. The real player (the music module, its
// synthesizer and sound font) takes a tenth of a second and more to make, so
// a background job makes it, at low priority, once Start is called: the
// program calls it when the lobby has painted, and Open calls it when the
// program has not.
//
// No call waits for the loader. Until the player is there, a file opened
// and played counts as open and playing: Open reads and parses it at once,
// without the synthesizer (a missing or broken file is thrown then), and
// the file starts as soon as the player has been made. Every call, and the
// hand-over, is made on the thread that owns the loader (the window's); the
// loader only makes the player. `handOver` is given a function to run on
// that thread once the player is ready, so that the waiting file starts
// without delay; without it (or before it has run), the next call hands
// over.
//
// Any failure, of any kind, while the player is made or a waiting file
// starts is kept and thrown as PlatformError by the next Open or Play (as
// NoAudioOutputError when no audio output could be opened); until
// then the waiting file counts as played to its end (Mode is Stopped), so
// that the music timer moves on and the error box shows once. Stop and Close
// never throw. After a failed load has been reported, the next Open loads
// again.
class PlayerLoader : public MediaPlayer {
 public:
  using MakePlayer = std::function<std::unique_ptr<MediaPlayer>()>;
  using HandOver = PostToOwner;

  // The nice value the loader runs at: the window's thread gets three times
  // its share of a busy processor, yet a busy machine does not keep it from
  // its work for long (docs/DEVELOPING.md#music has the figures).
  static constexpr int kLoaderNice = 5;

  explicit PlayerLoader(MakePlayer make, HandOver handOver = nullptr);
  // Waits for a load in progress: making the player cannot be cut short.
  ~PlayerLoader() override;
  PlayerLoader(const PlayerLoader&) = delete;
  PlayerLoader& operator=(const PlayerLoader&) = delete;

  // Starts making the player, unless it is made, being made, or a failure
  // waits to be reported.
  void Start();
  // For tools and tests: waits until a load in progress has ended, and
  // hands over. Returns at once when no load runs.
  void WaitUntilLoaded();

  void SetFileName(const std::string& path) override { fileName_ = path; }
  std::string FileName() const override { return fileName_; }
  void Open() override;
  void Play() override;
  void Stop() override;
  void Close() override;
  bool IsOpen() const override;
  PlayerMode Mode() const override;

 private:
  // A file opened while there is no player to open it.
  struct Waiting {
    std::string file;
    bool playing = false;
  };
  // Takes a finished load, or waits for the load first.
  void TakeLoaded(bool wait = false) const;
  void ThrowKeptFailure();

  MakePlayer make_;
  HandOver handOver_;
  std::string fileName_;
  // The owner's side. Mode and IsOpen take over a finished load too.
  mutable std::unique_ptr<MediaPlayer> player_;
  mutable std::optional<Waiting> waiting_;
  mutable std::optional<MusicFailure> failure_;  // kept for the next Open or Play
  // Last: its end waits for a load in progress, which uses make_.
  mutable BackgroundJob<std::unique_ptr<MediaPlayer>> loading_;
};

}  // namespace durorave
