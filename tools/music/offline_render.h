#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// FluidSynth renders here as fast as the computer allows, without an audio
// driver, and libebur128 measures the sound after ITU-R BS.1770.
struct _fluid_synth_t;

namespace durorave::tunes {

inline constexpr char kDefaultSoundFont[] = "/usr/share/sounds/sf2/default-GM.sf2";
// The font the tunes are mixed for (voices_timgm6mb.txt); the default
// points elsewhere once fluid-soundfont-gm is installed.
inline constexpr char kTimGM6mbSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct SynthSettings {
  std::string SoundFont = kDefaultSoundFont;
  double SampleRate = 22050;
  double Gain = 0.5;  // as the game's player
};

// A synthesizer with its sound font and no audio driver. Throws
// std::runtime_error when it cannot start or load the font.
class OfflineSynth {
 public:
  explicit OfflineSynth(const SynthSettings& settings);
  ~OfflineSynth();
  OfflineSynth(const OfflineSynth&) = delete;
  OfflineSynth& operator=(const OfflineSynth&) = delete;

  _fluid_synth_t* Synth() const { return synth_; }
  double SampleRate() const { return rate_; }
  // Appends `frames` stereo frames, interleaved, to `out`.
  void Render(int frames, std::vector<float>& out);

 private:
  void* settings_ = nullptr;
  _fluid_synth_t* synth_ = nullptr;
  double rate_;
};

// Loudness of stereo sound fed to it in pieces.
class LoudnessMeter {
 public:
  explicit LoudnessMeter(double sampleRate);
  ~LoudnessMeter();
  LoudnessMeter(const LoudnessMeter&) = delete;
  LoudnessMeter& operator=(const LoudnessMeter&) = delete;

  void Add(const float* interleaved, size_t frames);
  // Gated loudness of all that was added, in LUFS; -inf for silence.
  double Integrated() const;
  // Loudness of the last 400 ms.
  double Momentary() const;
  bool Empty() const { return frames_ == 0; }

 private:
  void* state_ = nullptr;  // an ebur128_state
  size_t frames_ = 0;
};

// Loudness in LUFS of one part of a tune: the whole and each channel.
struct SectionLoudness {
  double Mix = 0;
  std::map<int, double> Channels;  // MIDI channel counted from 0
};

struct TuneLoudness {
  double Integrated = 0;  // the whole tune, mixed
  double Peak = 0;        // the largest sample, 1 = full scale
  double Seconds = 0;     // rendered, with the fading tail
  // From each start tick to the next; the last to the end of the sound.
  std::vector<SectionLoudness> Sections;
  // The mix's momentary loudness every tenth of a second.
  std::vector<double> Momentary;
};

// The marker meta events of a standard MIDI file, by tick, and the channels
// that strike notes. Throws on a malformed file.
struct Marker {
  int Tick;
  std::string Text;
};
std::vector<Marker> Markers(const std::vector<uint8_t>& midi);
std::set<int> PlayingChannels(const std::vector<uint8_t>& midi);

// Renders a standard MIDI file with FluidSynth's own file player, once for
// each channel (the other channels silenced) and once whole, all at the
// same time, and measures each rendering section by section. The sections
// start at the given ticks; sound before the first belongs to none.
TuneLoudness MeasureTune(const std::vector<uint8_t>& midi, const std::vector<int>& sectionStarts,
                         const std::set<int>& channels, const SynthSettings& settings);

}  // namespace durorave::tunes
