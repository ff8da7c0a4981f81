#include "offline_render.h"

#include <ebur128.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>

#include "audio/standard_midi_file.h"

namespace durorave::tunes {

namespace {

void QuietFluidLog() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, nullptr, nullptr);
  });
}

ebur128_state* State(void* state) { return static_cast<ebur128_state*>(state); }

void Check(int error) {
  if (error != EBUR128_SUCCESS) throw std::runtime_error("libebur128 failed");
}

}  // namespace

OfflineSynth::OfflineSynth(const SynthSettings& s) : rate_(s.SampleRate) {
  QuietFluidLog();
  fluid_settings_t* settings = new_fluid_settings();
  if (!settings) throw std::runtime_error("FluidSynth has no settings");
  settings_ = settings;
  fluid_settings_setnum(settings, "synth.sample-rate", s.SampleRate);
  fluid_settings_setnum(settings, "synth.gain", s.Gain);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  // The file player follows the rendered samples instead of the clock.
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  synth_ = new_fluid_synth(settings);
  if (!synth_) {
    delete_fluid_settings(settings);
    throw std::runtime_error("FluidSynth cannot start");
  }
  if (fluid_synth_sfload(synth_, s.SoundFont.c_str(), 1) == FLUID_FAILED) {
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings);
    throw std::runtime_error("cannot load the sound font " + s.SoundFont);
  }
}

OfflineSynth::~OfflineSynth() {
  delete_fluid_synth(synth_);
  delete_fluid_settings(static_cast<fluid_settings_t*>(settings_));
}

void OfflineSynth::Render(int frames, std::vector<float>& out) {
  const size_t at = out.size();
  out.resize(at + 2 * size_t(frames));
  fluid_synth_write_float(synth_, frames, out.data() + at, 0, 2, out.data() + at, 1, 2);
}

LoudnessMeter::LoudnessMeter(double sampleRate) {
  state_ = ebur128_init(2, static_cast<unsigned long>(sampleRate), EBUR128_MODE_I | EBUR128_MODE_M);
  if (!state_) throw std::runtime_error("libebur128 cannot start");
}

LoudnessMeter::~LoudnessMeter() {
  ebur128_state* state = State(state_);
  ebur128_destroy(&state);
}

void LoudnessMeter::Add(const float* interleaved, size_t frames) {
  Check(ebur128_add_frames_float(State(state_), interleaved, frames));
  frames_ += frames;
}

double LoudnessMeter::Integrated() const {
  double value = 0;
  Check(ebur128_loudness_global(State(state_), &value));
  return value;
}

double LoudnessMeter::Momentary() const {
  double value = 0;
  Check(ebur128_loudness_momentary(State(state_), &value));
  return value;
}

namespace {

// One rendering of the file: all channels, or one with the others silenced.
struct Rendition {
  Rendition(const SynthSettings& settings, const std::vector<uint8_t>& midi, int onlyChannel)
      : synth(settings), channel(onlyChannel) {
    player = new_fluid_player(synth.Synth());
    if (!player) throw std::runtime_error("FluidSynth has no file player");
    fluid_player_set_playback_callback(player, &Rendition::Pass, this);
    if (fluid_player_add_mem(player, midi.data(), midi.size()) != FLUID_OK ||
        fluid_player_play(player) != FLUID_OK) {
      delete_fluid_player(player);
      throw std::runtime_error("FluidSynth's file player refuses the file");
    }
  }
  ~Rendition() { delete_fluid_player(player); }

  static int Pass(void* data, fluid_midi_event_t* event) {
    auto* self = static_cast<Rendition*>(data);
    const int type = fluid_midi_event_get_type(event);
    if (self->channel >= 0 && type >= 0x80 && type < 0xF0 &&
        fluid_midi_event_get_channel(event) != self->channel)
      return FLUID_OK;
    return fluid_synth_handle_midi_event(self->synth.Synth(), event);
  }

  OfflineSynth synth;
  int channel;
  fluid_player_t* player = nullptr;
  std::vector<float> block;
  std::vector<std::unique_ptr<LoudnessMeter>> sections;
};

}  // namespace

std::vector<Marker> Markers(const std::vector<uint8_t>& midi) {
  std::vector<Marker> markers;
  for (const MidiTrack& track : ParseStandardMidiFile(midi).Tracks)
    for (const MidiEvent& e : track.Events)
      if (e.Status == 0xFF && e.MetaType == 0x06)
        markers.push_back({int(e.Tick), std::string(e.Data.begin(), e.Data.end())});
  std::stable_sort(markers.begin(), markers.end(),
                   [](const Marker& a, const Marker& b) { return a.Tick < b.Tick; });
  return markers;
}

std::set<int> PlayingChannels(const std::vector<uint8_t>& midi) {
  std::set<int> channels;
  for (const MidiTrack& track : ParseStandardMidiFile(midi).Tracks)
    for (const MidiEvent& e : track.Events)
      if ((e.Status & 0xF0) == 0x90 && e.Data.size() == 2 && e.Data[1] > 0)
        channels.insert(e.Status & 0x0F);
  return channels;
}

TuneLoudness MeasureTune(const std::vector<uint8_t>& midi, const std::vector<int>& sectionStarts,
                         const std::set<int>& channels, const SynthSettings& settings) {
  constexpr int kBlock = 1024;
  const double rate = settings.SampleRate;
  std::vector<std::unique_ptr<Rendition>> renditions;
  renditions.push_back(std::make_unique<Rendition>(settings, midi, -1));
  for (int channel : channels)
    renditions.push_back(std::make_unique<Rendition>(settings, midi, channel));
  for (auto& r : renditions)
    for (size_t s = 0; s < sectionStarts.size(); ++s)
      r->sections.push_back(std::make_unique<LoudnessMeter>(rate));
  Rendition& whole = *renditions.front();
  LoudnessMeter overall(rate);

  TuneLoudness result;
  const size_t momentaryStep = size_t(rate / 10);
  size_t frames = 0;
  size_t nextMomentary = momentaryStep;
  // After the file ends, reverberation and released notes still sound.
  const size_t tailFrames = size_t(2.5 * rate);
  size_t tailLeft = tailFrames;
  while (tailLeft > 0) {
    if (fluid_player_get_status(whole.player) != FLUID_PLAYER_PLAYING)
      tailLeft -= std::min<size_t>(tailLeft, kBlock);
    const int tick = fluid_player_get_current_tick(whole.player);
    const auto next = std::upper_bound(sectionStarts.begin(), sectionStarts.end(), tick);
    const int section = int(next - sectionStarts.begin()) - 1;
    for (auto& r : renditions) {
      r->block.clear();
      r->synth.Render(kBlock, r->block);
      if (section >= 0) r->sections[size_t(section)]->Add(r->block.data(), kBlock);
    }
    overall.Add(whole.block.data(), kBlock);
    for (float sample : whole.block) result.Peak = std::max(result.Peak, double(std::fabs(sample)));
    frames += kBlock;
    if (frames >= nextMomentary) {
      result.Momentary.push_back(overall.Momentary());
      nextMomentary += momentaryStep;
    }
  }
  result.Seconds = double(frames) / rate;
  result.Integrated = overall.Integrated();
  for (size_t s = 0; s < sectionStarts.size(); ++s) {
    SectionLoudness section;
    section.Mix = whole.sections[s]->Integrated();
    for (size_t c = 1; c < renditions.size(); ++c)
      section.Channels[renditions[c]->channel] = renditions[c]->sections[s]->Integrated();
    result.Sections.push_back(section);
  }
  return result;
}

}  // namespace durorave::tunes
