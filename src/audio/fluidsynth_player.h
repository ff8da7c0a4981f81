#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/media_player.h"

namespace durorave {

// Where the synthesizer's sound goes.
struct AudioOutput {
  // FluidSynth audio drivers tried in turn; the first that opens plays.
  // "none" is no driver: a thread of our own renders in real time and
  // throws the sound away.
  std::vector<std::string> Drivers{"pulseaudio", "alsa", "sdl2"};
  // What the "file" driver writes.
  std::string FileName = "/dev/null";
};

// The platform's default output, unless DURORAVE_AUDIO_DRIVER names the one
// driver to use ("none", "file", "alsa", ...); DURORAVE_AUDIO_FILE names the
// "file" driver's output (default /dev/null). Lets tests and measurements
// run the real synthesizer without a sound card.
AudioOutput AudioOutputFromEnvironment();

// Debian's General MIDI sound font, whichever package provides it
// (timgm6mb-soundfont, or fluid-soundfont-gm when installed).
inline constexpr char kGeneralMidiSoundFont[] = "/usr/share/sounds/sf2/default-GM.sf2";

// The sound font to play with: DURORAVE_SOUND_FONT when set (any .sf2 or
// .sf3 file), else kGeneralMidiSoundFont. See docs/performance.md.
std::string SoundFontFromEnvironment();

// Plays standard MIDI files with FluidSynth's file player and a General MIDI
// sound font. Playback runs on the audio driver's thread.
//
// The sound font loads on a thread of its own from construction on, and
// nothing waits for it: a file opened and played while it loads counts as
// open and playing, and starts when the font is there. A failure met then
// (the font, the audio output) is thrown by the next Open or Play; until
// then the file counts as played to its end. A font file that is missing is
// reported by the first Open; after a failed load the next Open tries again.
// Samples are loaded per instrument (FluidSynth's dynamic sample loading):
// only the instruments the tunes use are held in memory. Those a file uses
// are loaded and kept when it is opened, never by the audio thread in the
// middle of a tune; `warmUp` names files whose instruments are loaded with
// the font already, so that opening them later costs nothing.
class FluidSynthPlayer : public MediaPlayer {
 public:
  explicit FluidSynthPlayer(AudioOutput output = AudioOutputFromEnvironment(),
                            std::string soundFont = SoundFontFromEnvironment(),
                            std::vector<std::string> warmUp = {});
  ~FluidSynthPlayer() override;
  FluidSynthPlayer(const FluidSynthPlayer&) = delete;
  FluidSynthPlayer& operator=(const FluidSynthPlayer&) = delete;

  void SetFileName(const std::string& path) override { fileName_ = path; }
  std::string FileName() const override { return fileName_; }
  void Open() override;
  void Play() override;
  void Stop() override;
  void Close() override;
  bool IsOpen() const override;
  PlayerMode Mode() const override;

  // How far playback has got, in MIDI ticks from the file's start.
  int CurrentTick() const;
  // Waits until the sound font has loaded or failed to, for callers that
  // want failures reported by the Open that meets them.
  void WaitForSoundFont();

 private:
  struct Engine;
  struct Track;
  // What became of a file opened while the font was loading.
  enum class Waiting { Opened, Playing, Failed };

  void StartLoading();
  void FinishLoading(std::unique_ptr<Engine> engine, std::string failure);
  void StartWaitingFile();
  void ThrowKeptFailure();
  void OpenLocked();
  void PlayLocked();
  void CloseLocked();
  void StartTrack();

  AudioOutput output_;
  std::string soundFont_;
  std::vector<std::string> warmUp_;
  std::string fileName_;
  mutable std::mutex mutex_;  // guards everything below
  std::condition_variable loaded_;
  std::thread loader_;
  bool loading_ = false;
  std::unique_ptr<Engine> engine_;   // the synthesizer with its sound font, once loaded
  std::string fontFailure_;          // why the last load failed; the next Open tries again
  std::unique_ptr<Track> track_;     // the open file's player and the running output
  std::vector<unsigned char> midi_;  // the open file's bytes, for a fresh start
  std::optional<Waiting> waiting_;   // set while the open file waits for the font
  std::string failure_;              // what went wrong when a waiting file started
  bool played_ = false;
};

}  // namespace durorave
