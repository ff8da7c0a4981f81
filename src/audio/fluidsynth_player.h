#pragma once

#include <memory>
#include <string>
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
// sound font. Playback runs on the audio driver's thread; every call is made
// on one thread and does its work before it returns (the game makes the
// player on a loader thread, player_loader.h).
//
// Samples are loaded per instrument (FluidSynth's dynamic sample loading):
// only the instruments the tunes use are held in memory. Those a file uses
// are loaded and kept when it is opened, never by the audio thread in the
// middle of a tune; `warmUp` names files whose instruments are loaded with
// the font already, so that opening them later costs nothing.
class FluidSynthPlayer : public MediaPlayer {
 public:
  // Loads the synthesizer, the sound font and the warm-up files'
  // instruments; throws PlatformError when the font is missing or cannot be
  // loaded. A warm-up file that cannot be read is left for Open to report.
  explicit FluidSynthPlayer(AudioOutput output = AudioOutputFromEnvironment(),
                            std::string soundFont = SoundFontFromEnvironment(),
                            const std::vector<std::string>& warmUp = {});
  ~FluidSynthPlayer() override;
  FluidSynthPlayer(const FluidSynthPlayer&) = delete;
  FluidSynthPlayer& operator=(const FluidSynthPlayer&) = delete;

  void SetFileName(const std::string& path) override { fileName_ = path; }
  std::string FileName() const override { return fileName_; }
  void Open() override;
  void Play() override;
  void Stop() override;
  void Close() override;
  bool IsOpen() const override { return track_ != nullptr; }
  PlayerMode Mode() const override;

  // How far playback has got, in MIDI ticks from the file's start.
  int CurrentTick() const;

 private:
  struct Engine;
  struct Track;

  void StartTrack();

  AudioOutput output_;
  std::string fileName_;
  std::unique_ptr<Engine> engine_;   // the synthesizer with its sound font
  std::unique_ptr<Track> track_;     // the open file's player and the running output
  std::vector<unsigned char> midi_;  // the open file's bytes, for a fresh start
  bool played_ = false;
};

}  // namespace durorave
