#include "audio/fluidsynth_player.h"

#include <SDL.h>
#include <fluidsynth.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <stop_token>
#include <thread>
#include <utility>

#include "audio/standard_midi_file.h"
#include "audio/tune_file.h"
#include "platform/platform_error.h"

namespace durorave {

namespace {

// FluidSynth reports failures through its log, not through return values.
// Its messages are kept, per thread, for the error texts of the calls that
// failed instead of being printed.
thread_local std::string lastFluidError;

void KeepFluidError(int, const char* message, void*) { lastFluidError = message; }

void CaptureFluidLog() {
  static std::once_flag once;
  std::call_once(once, [] {
    fluid_set_log_function(FLUID_PANIC, KeepFluidError, nullptr);
    fluid_set_log_function(FLUID_ERR, KeepFluidError, nullptr);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  });
}

std::string TakeFluidError() {
  std::string text = lastFluidError.empty() ? "no reason given" : lastFluidError;
  lastFluidError.clear();
  return text;
}

// Sound leaves the synthesizer for as long as an output exists.
class Output {
 public:
  virtual ~Output() = default;
};

class DriverOutput : public Output {
 public:
  DriverOutput(fluid_audio_driver_t* driver, bool sdl) : driver_(driver), sdl_(sdl) {}
  ~DriverOutput() override {
    delete_fluid_audio_driver(driver_);
    if (sdl_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

 private:
  fluid_audio_driver_t* driver_;
  bool sdl_;
};

// Renders in real time on a thread of its own and drops the sound: the file
// player advances only while the synthesizer renders. Not a background job:
// it is the output device's clock, as each FluidSynth driver runs one of its
// own, with no outcome for anyone; it renders until the output closes.
class SilentOutput : public Output {
 public:
  explicit SilentOutput(fluid_synth_t* synth)
      : thread_([synth](std::stop_token stop) { Run(synth, stop); }) {}

 private:
  static void Run(fluid_synth_t* synth, std::stop_token stop) {
    constexpr int kFrames = 512;
    double rate = 44100;
    fluid_settings_getnum(fluid_synth_get_settings(synth), "synth.sample-rate", &rate);
    const auto period = std::chrono::duration<double>(kFrames / rate);
    std::array<float, kFrames> left, right;
    auto next = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
      fluid_synth_write_float(synth, kFrames, left.data(), 0, 1, right.data(), 0, 1);
      next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(period);
      std::this_thread::sleep_until(next);
    }
  }

  std::jthread thread_;
};

std::unique_ptr<Output> OpenOutput(const AudioOutput& output, fluid_settings_t* settings,
                                   fluid_synth_t* synth) {
  std::string failures;
  for (const std::string& name : output.Drivers) {
    if (name == "none") return std::make_unique<SilentOutput>(synth);
    fluid_settings_setstr(settings, "audio.driver", name.c_str());
    if (name == "file") {
      fluid_settings_setstr(settings, "audio.file.name", output.FileName.c_str());
      fluid_settings_setstr(settings, "audio.file.type", "raw");
    }
    // FluidSynth's SDL2 driver expects the program to have started SDL's audio.
    const bool sdl = name == "sdl2";
    if (sdl && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failures += "; sdl2: " + std::string(SDL_GetError());
      continue;
    }
    if (fluid_audio_driver_t* driver = new_fluid_audio_driver(settings, synth))
      return std::make_unique<DriverOutput>(driver, sdl);
    if (sdl) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    failures += "; " + name + ": " + TakeFluidError();
  }
  throw NoAudioOutputError(
      "No audio output could be opened" +
      (failures.empty() ? std::string(".") : " (" + failures.substr(2) + ")."));
}

// The instruments (bank, program) a file selects. Channel 10 plays the
// percussion bank 128; bank select (controller 0) picks the others' bank.
std::set<std::pair<int, int>> InstrumentsOf(const MidiFile& file) {
  constexpr int kPercussionChannel = 9;
  constexpr int kPercussionBank = 128;
  std::set<std::pair<int, int>> instruments;
  for (const MidiTrack& track : file.Tracks) {
    std::array<int, 16> bank{};
    bank[kPercussionChannel] = kPercussionBank;
    for (const MidiEvent& event : track.Events) {
      const int channel = event.Status & 0x0F;
      switch (event.Status & 0xF0) {
        case 0xB0:
          if (event.Data.size() == 2 && event.Data[0] == 0 && channel != kPercussionChannel)
            bank[channel] = event.Data[1];
          break;
        case 0xC0:
          if (!event.Data.empty()) instruments.insert({bank[channel], event.Data[0]});
          break;
      }
    }
  }
  return instruments;
}

}  // namespace

AudioOutput AudioOutputFromEnvironment() {
  AudioOutput output;
  const char* driver = std::getenv("DURORAVE_AUDIO_DRIVER");
  if (driver && *driver) output.Drivers = {driver};
  const char* file = std::getenv("DURORAVE_AUDIO_FILE");
  if (file && *file) output.FileName = file;
  return output;
}

std::string SoundFontFromEnvironment() {
  const char* font = std::getenv("DURORAVE_SOUND_FONT");
  return font && *font ? font : kGeneralMidiSoundFont;
}

// The synthesizer and its sound font live as long as the player.
struct FluidSynthPlayer::Engine {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  int soundFontId = FLUID_FAILED;

  explicit Engine(const std::string& soundFont) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(soundFont, error))
      throw PlatformError("No General MIDI sound font at " + soundFont +
                          " (Debian's timgm6mb-soundfont or fluid-soundfont-gm provides one).");
    CaptureFluidLog();
    settings = new_fluid_settings();
    if (settings) {
      // FluidSynth's default gain leaves General MIDI files very quiet.
      fluid_settings_setnum(settings, "synth.gain", 0.5);
      // Samples are read when an instrument is first chosen, not all at once:
      // a large font then costs a fraction of its size in memory and loads
      // several times faster (docs/performance.md).
      fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
      synth = new_fluid_synth(settings);
    }
    if (!synth) {
      if (settings) delete_fluid_settings(settings);
      throw PlatformError("The synthesizer could not start: " + TakeFluidError());
    }
    soundFontId = fluid_synth_sfload(synth, soundFont.c_str(), 1);
    if (soundFontId == FLUID_FAILED) {
      const std::string reason = TakeFluidError();
      delete_fluid_synth(synth);
      delete_fluid_settings(settings);
      throw PlatformError("Cannot load the sound font " + soundFont + ": " + reason);
    }
  }
  ~Engine() {
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
  }

  // Loads the samples of a file's instruments now and keeps them, so that
  // the audio thread never has to read them while it plays. Instruments the
  // font lacks are left to FluidSynth's own fallback.
  void KeepInstruments(const MidiFile& file) {
    for (auto [bank, program] : InstrumentsOf(file)) {
      if (fluid_synth_pin_preset(synth, soundFontId, bank, program) == FLUID_FAILED)
        TakeFluidError();
    }
  }
};

// One run through the open file: its file player, and the output that makes
// the synthesizer render. The output starts last and stops first, since the
// player may not be changed while the synthesizer renders.
struct FluidSynthPlayer::Track {
  fluid_synth_t* synth;
  fluid_player_t* player = nullptr;
  std::unique_ptr<Output> output;

  Track(Engine& engine, const AudioOutput& where, const std::vector<unsigned char>& midi)
      : synth(engine.synth) {
    player = new_fluid_player(synth);
    if (!player) throw PlatformError("The MIDI player could not start: " + TakeFluidError());
    if (fluid_player_add_mem(player, midi.data(), midi.size()) != FLUID_OK) {
      const std::string reason = TakeFluidError();
      delete_fluid_player(player);
      throw PlatformError("The MIDI player cannot take the file: " + reason);
    }
    try {
      output = OpenOutput(where, engine.settings, synth);
    } catch (...) {
      delete_fluid_player(player);
      throw;
    }
  }
  ~Track() {
    output.reset();
    delete_fluid_player(player);
    // Notes still sounding must not carry over into the next file.
    fluid_synth_system_reset(synth);
  }
};

FluidSynthPlayer::FluidSynthPlayer(AudioOutput output, std::string soundFont,
                                   const std::vector<std::string>& warmUp)
    : output_(std::move(output)), engine_(std::make_unique<Engine>(soundFont)) {
  for (const std::string& file : warmUp) {
    try {
      engine_->KeepInstruments(ReadTuneFile(file).Midi);
    } catch (const PlatformError&) {
      // Reported when the file is opened.
    }
  }
}

FluidSynthPlayer::~FluidSynthPlayer() = default;

void FluidSynthPlayer::Open() {
  Close();
  TuneFile tune = ReadTuneFile(fileName_);
  engine_->KeepInstruments(tune.Midi);
  midi_ = std::move(tune.Bytes);
  StartTrack();
}

// A track that cannot start leaves no file open.
void FluidSynthPlayer::StartTrack() {
  try {
    track_ = std::make_unique<Track>(*engine_, output_, midi_);
  } catch (...) {
    midi_.clear();
    throw;
  }
  played_ = false;
}

void FluidSynthPlayer::Play() {
  if (!track_) return;
  // FluidSynth's player cannot rewind reliably (after a seek to 0 the notes
  // at tick 0 stay silent), so a second start plays the file in a fresh one.
  if (played_) {
    track_.reset();
    StartTrack();
  }
  fluid_player_play(track_->player);
  played_ = true;
}

void FluidSynthPlayer::Stop() {
  if (track_) fluid_player_stop(track_->player);
}

void FluidSynthPlayer::Close() {
  track_.reset();
  midi_.clear();
  played_ = false;
}

PlayerMode FluidSynthPlayer::Mode() const {
  if (!track_) return PlayerMode::NotReady;
  switch (fluid_player_get_status(track_->player)) {
    case FLUID_PLAYER_READY:
      return PlayerMode::Open;
    case FLUID_PLAYER_PLAYING:
    case FLUID_PLAYER_STOPPING:
      return PlayerMode::Playing;
    default:
      return PlayerMode::Stopped;
  }
}

int FluidSynthPlayer::CurrentTick() const {
  return track_ ? fluid_player_get_current_tick(track_->player) : 0;
}

}  // namespace durorave
