#include "arranger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "midi_writer.h"
#include "numbered_notation.h"
#include "voice_loudness.h"

namespace durorave::tunes {

namespace {

constexpr int kBeat = kTicksPerBeat;
constexpr int kEighth = kBeat / 2;

int PitchClass(int value) { return ((value % 12) + 12) % 12; }

struct Range {
  int Low;
  int High;
};

// Where each instrument sounds well, as MIDI notes.
Range RangeOf(int program) {
  static const std::map<int, Range> kRanges = {
      {0, {21, 108}},   // piano
      {8, {60, 108}},   // celesta
      {10, {60, 96}},   // music box
      {11, {53, 89}},   // vibraphone
      {15, {48, 96}},   // dulcimer
      {24, {40, 83}},   // nylon guitar
      {32, {28, 55}},   // acoustic bass
      {35, {28, 60}},   // fretless bass
      {40, {55, 100}},  // violin
      {41, {48, 88}},   // viola
      {42, {36, 76}},   // cello
      {43, {28, 55}},   // contrabass
      {45, {28, 96}},   // pizzicato strings
      {46, {24, 103}},  // harp
      {48, {28, 96}},   // strings
      {49, {28, 96}},   // slow strings
      {60, {41, 77}},   // French horn
      {68, {58, 91}},   // oboe
      {69, {52, 81}},   // English horn
      {70, {34, 75}},   // bassoon
      {71, {50, 91}},   // clarinet
      {73, {60, 96}},   // flute
      {74, {60, 96}},   // recorder
      {75, {60, 96}},   // pan flute
      {77, {60, 88}},   // shakuhachi
      {79, {60, 96}},   // ocarina
      {106, {50, 86}},  // shamisen
      {107, {45, 91}},  // koto
  };
  const auto it = kRanges.find(program);
  if (it == kRanges.end())
    throw std::invalid_argument("no range known for program " + std::to_string(program));
  return it->second;
}

struct PlacedNote {
  uint32_t Tick;
  uint32_t Length;
  int Pitch;
  int Velocity;
  int Program;  // -1 on the drum channel
  size_t Part;  // 0 the introduction, 1.. the passes, then the ending
};

// How loud each part should sound, in LU below the melody.
double Below(Channel channel, const Section& section) {
  switch (channel) {
    case kChordChannel:
      return section.Accompaniment == ChordStyle::Pad ? 7.0 : 6.0;
    case kPadChannel:
      return 8.5;
    case kBassChannel:
      return 7.0;
    case kSecondChannel:
      return section.Counter ? 5.5 : 7.5;
    case kDrumChannel:
      return 13.0;
    default:
      return 0;
  }
}

// Seconds at each tick, through the tempo changes.
class TempoMap {
 public:
  void Set(uint32_t tick, double bpm) {
    changes_.erase(std::remove_if(changes_.begin(), changes_.end(),
                                  [&](const auto& c) { return c.first == tick; }),
                   changes_.end());
    changes_.push_back({tick, bpm});
    std::sort(changes_.begin(), changes_.end());
  }
  double Seconds(uint32_t tick) const {
    double seconds = 0;
    for (size_t i = 0; i < changes_.size() && changes_[i].first < tick; ++i) {
      const uint32_t until = i + 1 < changes_.size() ? std::min(tick, changes_[i + 1].first) : tick;
      seconds += (until - changes_[i].first) / double(kBeat) * 60.0 / changes_[i].second;
    }
    return seconds;
  }
  const std::vector<std::pair<uint32_t, double>>& Changes() const { return changes_; }

 private:
  std::vector<std::pair<uint32_t, double>> changes_;
};

// The loudness the parts will have, predicted from the measured loudness of
// their notes: each note's energy spread over the time it sounds, in steps
// of a tenth of a second, and gated in blocks of 400 ms as ITU-R BS.1770 does.
class LoudnessModel {
 public:
  static constexpr double kStep = 0.1;

  void Add(int part, double start, double end, double loudness) {
    std::vector<double>& steps = energy_[part];
    const double until = std::max(end, start + 0.3) + 0.3;
    const size_t first = size_t(start / kStep), last = size_t(until / kStep);
    if (steps.size() <= last) steps.resize(last + 1, 0.0);
    const double each = std::pow(10.0, loudness / 10) / double(last - first + 1);
    for (size_t s = first; s <= last; ++s) steps[s] += each;
  }

  // The gated loudness of the parts together, each shifted by its gain in
  // dB, between two times; -inf for silence.
  double Loudness(const std::map<int, double>& gains, double from, double to) const {
    const size_t first = size_t(from / kStep), last = size_t(to / kStep);
    std::vector<double> powers;
    for (size_t block = first; block + 4 <= last; ++block) {
      double energy = 0;
      for (const auto& [part, gain] : gains) {
        const auto it = energy_.find(part);
        if (it == energy_.end()) continue;
        const double scale = std::pow(10.0, gain / 10);
        for (size_t s = block; s < block + 4 && s < it->second.size(); ++s)
          energy += it->second[s] * scale;
      }
      powers.push_back(energy / (4 * kStep));
    }
    auto gated = [&](double threshold) {
      double sum = 0;
      int count = 0;
      for (double p : powers)
        if (p > threshold) {
          sum += p;
          ++count;
        }
      return count ? sum / count : 0.0;
    };
    const double absolute = std::pow(10.0, -70.0 / 10);
    const double ungated = gated(absolute);
    if (ungated <= 0) return -HUGE_VAL;
    return 10 * std::log10(gated(std::max(absolute, ungated / 10)));
  }

 private:
  std::map<int, std::vector<double>> energy_;
};

class Arranger {
 public:
  Arranger(const Tune& tune, uint32_t seed)
      : tune_(tune),
        seed_(seed),
        barTicks_(tune.BeatsPerBar * kBeat),
        chordTicks_(tune.ChordBeats * kBeat),
        home_(tune.Tonic + tune.Home) {}

  ArrangedTune Build();

 private:
  int Jitter(int spread) {
    seed_ = seed_ * 1664525u + 1013904223u;
    return int((seed_ >> 16) % uint32_t(2 * spread + 1)) - spread;
  }
  void Add(Channel channel, uint32_t tick, uint32_t length, int pitch, int velocity, int program,
           size_t part) {
    if (program >= 0) {
      const Range range = RangeOf(program);
      if (pitch < range.Low || pitch > range.High)
        throw std::invalid_argument(tune_.FileName + ": note " + std::to_string(pitch) +
                                    " outside the range of program " + std::to_string(program));
    }
    notes_[channel].push_back({tick, length, pitch, std::clamp(velocity, 1, 127), program, part});
  }

  void PlaceLead(size_t s);
  void PlaceDouble(size_t s, const Voice& voice);
  void PlaceCounter(size_t s, const Voice& voice);
  int Ceiling(uint32_t from, uint32_t to);
  std::vector<int> VoiceChord(const Chord& chord, int ceiling, int floor, size_t size,
                              const std::vector<int>& previous) const;
  void Accompany(const Section& section, size_t part, const std::vector<HarmonyStep>& steps,
                 uint32_t start, uint32_t end);
  void PlayBass(const Section& section, BassStyle style, size_t part,
                const std::vector<HarmonyStep>& steps, uint32_t start);
  void PlayDrums(DrumStyle style, size_t part, uint32_t start, int bars);
  void Glissando(const Section& section, uint32_t from, uint32_t to, int ceiling);
  void Ending();
  void Tempo();
  void Mix();
  std::vector<uint8_t> Write(uint32_t trackEnd);

  const Tune& tune_;
  uint32_t seed_;
  int barTicks_;
  int chordTicks_;
  int home_;  // MIDI note of the harmony's home
  std::vector<Melody> melodies_;
  std::vector<std::vector<HarmonyStep>> harmonies_;
  std::vector<uint32_t> starts_;  // each pass's first bar line
  uint32_t introEnd_ = 0, codaStart_ = 0, codaEnd_ = 0;
  std::map<Channel, std::vector<PlacedNote>> notes_;
  // Each part's channel volumes: [part][channel].
  std::vector<std::map<Channel, int>> volumes_;
  std::vector<int> lastVoicing_, lastPadVoicing_;
  int lastBass_ = -1;
  int lastCeiling_ = 72;
  TempoMap tempo_;
};

// Sections of the tune as parts: the introduction, the passes, the ending.
size_t PassPart(size_t s) { return s + 1; }

void Arranger::PlaceLead(size_t s) {
  const Section& section = tune_.Sections[s];
  const Melody& melody = melodies_[s];
  const uint32_t start = starts_[s];
  // A pickup cuts short the last note before it.
  const uint32_t first = start - melody.PickupTicks;
  for (PlacedNote& note : notes_[kLeadChannel])
    if (note.Tick + note.Length > first)
      note.Length = uint32_t(std::max(30, int(first - note.Tick) - 10));
  double average = 0;
  for (const MelodyNote& n : melody.Notes) average += n.Pitch;
  average /= double(melody.Notes.size());
  for (const MelodyNote& n : melody.Notes) {
    const uint32_t tick = start + n.Start;
    const int accent = tick % barTicks_ == 0 ? 6 : tick % kBeat == 0 ? 2 : 0;
    const int shape = int(std::clamp((n.Pitch - average) * 0.6, -5.0, 5.0));
    Add(kLeadChannel, tick, uint32_t(std::max(60, n.Length - 24)), n.Pitch + section.Lead.Transpose,
        section.Lead.Velocity + accent + shape + Jitter(2), section.Lead.Program, PassPart(s));
  }
}

void Arranger::PlaceDouble(size_t s, const Voice& voice) {
  const Melody& melody = melodies_[s];
  const Range range = RangeOf(voice.Program);
  // The whole melody moves by octaves until it fits the instrument.
  int shift = voice.Transpose;
  auto fits = [&](int t) {
    for (const MelodyNote& n : melody.Notes)
      if (n.Pitch + t < range.Low || n.Pitch + t > range.High) return false;
    return true;
  };
  for (int t : {voice.Transpose, voice.Transpose - 12, voice.Transpose + 12, voice.Transpose - 24})
    if (fits(t)) {
      shift = t;
      break;
    }
  for (const MelodyNote& n : melody.Notes) {
    int pitch = n.Pitch + shift;
    while (pitch > range.High) pitch -= 12;
    while (pitch < range.Low) pitch += 12;
    const uint32_t tick = starts_[s] + n.Start;
    const int accent = tick % barTicks_ == 0 ? 4 : 0;
    Add(kSecondChannel, tick, uint32_t(std::max(60, n.Length - 24)), pitch,
        voice.Velocity + accent + Jitter(2), voice.Program, PassPart(s));
  }
}

// The lowest melody note sounding between two ticks, or the last one found.
int Arranger::Ceiling(uint32_t from, uint32_t to) {
  int lowest = 1000;
  for (const PlacedNote& n : notes_[kLeadChannel])
    if (n.Tick < to && n.Tick + n.Length + 24 > from) lowest = std::min(lowest, n.Pitch);
  if (lowest < 1000) lastCeiling_ = lowest;
  return lastCeiling_;
}

// A line of our own under the melody: the chords' thirds and sevenths where
// the melody moves, moving on by step where it holds still.
void Arranger::PlaceCounter(size_t s, const Voice& voice) {
  const std::vector<HarmonyStep>& steps = harmonies_[s];
  const Melody& melody = melodies_[s];
  const Range range = RangeOf(voice.Program);
  std::set<int> scale;
  for (const MelodyNote& n : melody.Notes) scale.insert(PitchClass(n.Pitch));
  int previous = -1;
  auto choose = [&](const std::vector<int>& classes, int ceiling, int floor, int avoid,
                    int preferred) {
    int best = -1;
    double bestScore = 1e9;
    for (int pitch = floor; pitch <= ceiling; ++pitch) {
      const int pc = PitchClass(pitch);
      const auto at = std::find(classes.begin(), classes.end(), pc);
      if (at == classes.end()) continue;
      double score =
          previous < 0 ? std::abs(pitch - (ceiling - 4)) * 0.3
                       : std::abs(pitch - previous) * (std::abs(pitch - previous) > 4 ? 1.0 : 0.4);
      if (pc == avoid) score += 6;
      if (pc != preferred && preferred >= 0) score += 1.0;
      if (pitch == previous) score += 1.5;
      if (score < bestScore) {
        bestScore = score;
        best = pitch;
      }
    }
    return best;
  };
  for (size_t k = 0; k < steps.size(); ++k) {
    const HarmonyStep& step = steps[k];
    const uint32_t from = starts_[s] + uint32_t(step.Start);
    const uint32_t to = from + uint32_t(step.Length);
    const int ceiling = std::min(range.High, Ceiling(from, to) - 3 + voice.Transpose);
    const int floor = std::max(range.Low, ceiling - 12);
    if (floor > ceiling) continue;
    int melodyClass = -1, attacks = 0;
    for (const PlacedNote& n : notes_[kLeadChannel]) {
      if (n.Tick >= from && n.Tick < to) ++attacks;
      if (n.Tick <= from && n.Tick + n.Length > from) melodyClass = PitchClass(n.Pitch);
      if (n.Tick == from) melodyClass = PitchClass(n.Pitch);
    }
    std::vector<int> tones;
    for (int t : step.Harmony.Tones()) tones.push_back(PitchClass(home_ + t));
    // The third, or the seventh of a dominant seventh, leads the ear best.
    const int guide = step.Harmony.Quality == ChordQuality::Dominant7 ? tones[3] : tones[1];
    const int first = choose(tones, ceiling, floor, melodyClass, guide);
    if (first < 0) continue;
    previous = first;
    const bool moving = attacks >= 2 || step.Length < 2 * kBeat;
    const uint32_t half = uint32_t(step.Length / 2);
    if (moving) {
      Add(kSecondChannel, from, uint32_t(step.Length - 30), first, voice.Velocity + Jitter(2),
          voice.Program, PassPart(s));
      continue;
    }
    // The melody holds: step to a neighbour in the scale, towards the next chord.
    Add(kSecondChannel, from, half - 20, first, voice.Velocity + Jitter(2), voice.Program,
        PassPart(s));
    std::vector<int> neighbours;
    for (int pitch = first - 2; pitch <= first + 2; ++pitch)
      if (pitch != first && scale.count(PitchClass(pitch))) neighbours.push_back(PitchClass(pitch));
    const int next = choose(neighbours, std::min(ceiling + 2, range.High), floor, melodyClass, -1);
    if (next >= 0) {
      Add(kSecondChannel, from + half, half - 30, next, voice.Velocity - 4 + Jitter(2),
          voice.Program, PassPart(s));
      previous = next;
    }
  }
}

std::vector<int> Arranger::VoiceChord(const Chord& chord, int ceiling, int floor, size_t size,
                                      const std::vector<int>& previous) const {
  std::vector<int> tones;
  for (int t : chord.Tones()) tones.push_back(PitchClass(home_ + t));
  if (size == 3 && tones.size() == 4)
    tones.erase(tones.begin() + 2);  // a seventh without its fifth
  std::vector<int> best;
  double bestScore = 1e9;
  for (size_t top = 0; top < tones.size(); ++top) {
    std::vector<int> notes;
    int pitch = ceiling - PitchClass(ceiling - tones[top]);
    notes.push_back(pitch);
    for (size_t i = 1; i < size; ++i) {
      const int pc = tones[(top + tones.size() - i % tones.size()) % tones.size()];
      pitch = pitch - 1 - PitchClass(pitch - 1 - pc);
      notes.push_back(pitch);
    }
    std::sort(notes.begin(), notes.end());
    double score = 0.25 * (ceiling - notes.back());
    if (notes.front() < floor) score += 10 + (floor - notes.front());
    if (previous.size() == notes.size())
      for (size_t i = 0; i < notes.size(); ++i) score += 0.5 * std::abs(notes[i] - previous[i]);
    if (score < bestScore) {
      bestScore = score;
      best = notes;
    }
  }
  return best;
}

void Arranger::Accompany(const Section& section, size_t part, const std::vector<HarmonyStep>& steps,
                         uint32_t start, uint32_t end) {
  const Voice& v = section.Chords;
  const Range range = RangeOf(v.Program);
  for (size_t k = 0; k < steps.size(); ++k) {
    const HarmonyStep& step = steps[k];
    const uint32_t from = start + uint32_t(step.Start);
    const uint32_t to = std::min(end, from + uint32_t(step.Length));
    if (from >= to) continue;
    const bool firstOfRun = k == 0 || !(steps[k - 1].Harmony == step.Harmony);
    size_t runEnd = k + 1;
    while (runEnd < steps.size() && steps[runEnd].Harmony == step.Harmony) ++runEnd;
    const uint32_t runTo =
        std::min(end, start + uint32_t(steps[runEnd - 1].Start + steps[runEnd - 1].Length));
    // Under the lowest melody note of the whole run, so a held chord never crosses it.
    const int melodyLow = Ceiling(from, firstOfRun ? runTo : to);
    const int ceiling = std::min(range.High, melodyLow - 3 + v.Transpose);
    const int floor = std::max(range.Low, 48 + v.Transpose);
    const size_t size = section.Accompaniment == ChordStyle::Pad ? 4 : 3;
    const std::vector<int> voicing = VoiceChord(step.Harmony, ceiling, floor, size, lastVoicing_);
    lastVoicing_ = voicing;
    auto add = [&](uint32_t tick, uint32_t length, int pitch, int velocity) {
      Add(kChordChannel, tick, length, pitch, velocity, v.Program, part);
    };
    switch (section.Accompaniment) {
      case ChordStyle::Pad:
        if (firstOfRun)
          for (int pitch : voicing) add(from, runTo - from - 20, pitch, v.Velocity + Jitter(2));
        break;
      case ChordStyle::Arpeggio: {
        // Up from the root below the chord and back, in eighths.
        std::vector<int> tones = voicing;
        const int root =
            voicing.front() - 1 - PitchClass(voicing.front() - 1 - (home_ + step.Harmony.Root));
        if (root >= range.Low)
          tones.insert(tones.begin(), root);
        else if (tones.front() + 12 <= ceiling)
          tones.push_back(tones.front() + 12);
        static const std::vector<size_t> kPatterns[] = {
            {0, 1, 2, 3}, {0, 1, 2, 3, 2, 1}, {0, 1, 2, 3, 2, 3, 2, 1}};
        const auto& pattern = kPatterns[std::clamp(tune_.BeatsPerBar, 2, 4) - 2];
        for (uint32_t tick = from; tick < to; tick += kEighth) {
          size_t index = pattern[((tick % uint32_t(barTicks_)) / kEighth) % pattern.size()];
          // With fewer tones the figure turns back sooner.
          if (index >= tones.size()) index = 2 * (tones.size() - 1) - index;
          const int pitch = tones[index];
          const int accent = tick % barTicks_ == 0 ? 6 : tick % kBeat == 0 ? 2 : 0;
          add(tick, kEighth * 19 / 10, pitch, v.Velocity + accent + Jitter(3));
        }
        break;
      }
      case ChordStyle::Pulse:
      case ChordStyle::Waltz:
        for (uint32_t tick = from; tick < to; tick += kBeat) {
          const bool downbeat = tick % barTicks_ == 0;
          if (downbeat && section.Accompaniment == ChordStyle::Waltz) continue;
          for (int pitch : voicing)
            add(tick, kBeat * 3 / 5, pitch, v.Velocity + (downbeat ? 4 : 0) + Jitter(2));
        }
        break;
      case ChordStyle::Alberti: {
        static const int kOrder[] = {0, 2, 1, 2};
        for (uint32_t tick = from; tick < to; tick += kEighth) {
          const int index = kOrder[((tick - from) / kEighth) % 4];
          const int accent = tick % barTicks_ == 0 ? 5 : 0;
          add(tick, kEighth - 10, voicing[size_t(index)], v.Velocity + accent + Jitter(2));
        }
        break;
      }
    }
    if (section.Pad && firstOfRun) {
      const Voice& pad = *section.Pad;
      const Range padRange = RangeOf(pad.Program);
      std::vector<int> held = voicing;
      if (held.front() - 12 >= std::max(padRange.Low, 53)) {
        for (int& pitch : held) pitch -= 12;
      }
      lastPadVoicing_ = held;
      for (int pitch : held)
        Add(kPadChannel, from, runTo - from - 20, pitch + pad.Transpose, pad.Velocity + Jitter(2),
            pad.Program, part);
    }
  }
}

void Arranger::PlayBass(const Section& section, BassStyle style, size_t part,
                        const std::vector<HarmonyStep>& steps, uint32_t start) {
  const Voice& v = section.Bass;
  const Range range = RangeOf(v.Program);
  const int low = std::max(range.Low, 36 + v.Transpose),
            high = std::min(range.High, 55 + v.Transpose);
  // The note of a pitch class nearest the bass's last note.
  auto nearest = [&](int pc) {
    const int around = lastBass_ < 0 ? (low + high) / 2 - 2 : lastBass_;
    int best = -1;
    for (int pitch = low; pitch <= high; ++pitch)
      if (PitchClass(pitch) == PitchClass(pc) &&
          (best < 0 || std::abs(pitch - around) < std::abs(best - around)))
        best = pitch;
    return best;
  };
  auto add = [&](uint32_t tick, uint32_t length, int pitch, int velocity) {
    Add(kBassChannel, tick, length, pitch, velocity, v.Program, part);
    lastBass_ = pitch;
  };
  auto chordAt = [&](uint32_t tick) -> const HarmonyStep& {
    for (const HarmonyStep& step : steps)
      if (tick < start + uint32_t(step.Start + step.Length)) return step;
    return steps.back();
  };
  if (steps.empty()) return;
  const uint32_t end = start + uint32_t(steps.back().Start + steps.back().Length);
  switch (style) {
    case BassStyle::Held:
      for (size_t k = 0; k < steps.size(); ++k) {
        if (k > 0 && steps[k - 1].Harmony == steps[k].Harmony) continue;
        size_t runEnd = k + 1;
        while (runEnd < steps.size() && steps[runEnd].Harmony == steps[k].Harmony) ++runEnd;
        const uint32_t from = start + uint32_t(steps[k].Start);
        const uint32_t to = start + uint32_t(steps[runEnd - 1].Start + steps[runEnd - 1].Length);
        add(from, to - from - 20, nearest(home_ + steps[k].Harmony.Root), v.Velocity + Jitter(2));
      }
      return;
    case BassStyle::RootFifth:
      // The root on the first beat, the fifth (or the new root) halfway through the bar.
      for (uint32_t bar = start; bar < end; bar += uint32_t(barTicks_)) {
        const int halves = tune_.BeatsPerBar == 3 ? 1 : 2;
        const uint32_t half = uint32_t(barTicks_ / halves);
        for (int h = 0; h < halves; ++h) {
          const uint32_t tick = bar + uint32_t(h) * half;
          const HarmonyStep& step = chordAt(tick);
          const bool sameChord = h > 0 && chordAt(bar).Harmony == step.Harmony;
          const int pc = home_ + step.Harmony.Root + (sameChord ? 7 : 0);
          add(tick, half - 30, nearest(pc), v.Velocity - (h ? 6 : 0) + Jitter(2));
        }
      }
      return;
    case BassStyle::Waltz:
      for (uint32_t bar = start; bar < end; bar += uint32_t(barTicks_))
        add(bar, uint32_t(2 * kBeat - 30), nearest(home_ + chordAt(bar).Harmony.Root),
            v.Velocity + Jitter(2));
      return;
    case BassStyle::Walking:
      for (size_t k = 0; k < steps.size(); ++k) {
        const uint32_t from = start + uint32_t(steps[k].Start);
        const std::vector<int> tones = steps[k].Harmony.Tones();
        const int beats = steps[k].Length / kBeat;
        const int nextRoot = k + 1 < steps.size() ? home_ + steps[k + 1].Harmony.Root : -1;
        for (int b = 0; b < beats; ++b) {
          int pitch;
          if (b == 0) {
            pitch = nearest(home_ + tones[0]);
          } else if (b == beats - 1 && nextRoot >= 0) {
            // A step into the next root, from above or below in the scale.
            const int target = nearest(nextRoot);
            const int a = target + 2 <= high ? target + 2 : target - 1;
            const int below = target - 2 >= low ? target - 2 : target + 1;
            pitch = std::abs(a - lastBass_) < std::abs(below - lastBass_) ? a : below;
            if (PitchClass(pitch - home_) == 6 || PitchClass(pitch - home_) == 1 ||
                PitchClass(pitch - home_) == 3 || PitchClass(pitch - home_) == 8 ||
                PitchClass(pitch - home_) == 10)
              pitch = nearest(home_ + tones[1]);
          } else {
            pitch = nearest(home_ +
                            tones[std::min<size_t>(size_t(b) % 3 == 1 ? 2 : 1, tones.size() - 1)]);
          }
          add(from + uint32_t(b * kBeat), kBeat - 40, pitch, v.Velocity - (b ? 5 : 0) + Jitter(2));
        }
      }
      return;
  }
}

void Arranger::PlayDrums(DrumStyle style, size_t part, uint32_t start, int bars) {
  enum { kHighWood = 76, kLowWood = 77, kOpenTriangle = 81 };
  auto hit = [&](uint32_t tick, int key, int velocity) {
    Add(kDrumChannel, tick, kEighth / 2, key, velocity + Jitter(2), -1, part);
  };
  for (int bar = 0; bar < bars; ++bar) {
    const uint32_t at = start + uint32_t(bar * barTicks_);
    switch (style) {
      case DrumStyle::None:
        return;
      case DrumStyle::TempleBlocks:
        hit(at, kHighWood, 92);
        hit(at + kEighth + kEighth / 2, kLowWood, 64);
        for (int b = 1; b < tune_.BeatsPerBar; ++b) hit(at + uint32_t(b * kBeat), kLowWood, 76);
        break;
      case DrumStyle::Triangle:
        if (bar % 4 == 0) hit(at, kOpenTriangle, 90);
        break;
    }
  }
}

// A run up the five-note scale, as a zither player sweeps the strings.
void Arranger::Glissando(const Section& section, uint32_t from, uint32_t to, int ceiling) {
  const Range range = RangeOf(section.Chords.Program);
  std::vector<int> pitches;
  for (int pitch = std::max(range.Low, ceiling - 24); pitch <= ceiling; ++pitch) {
    const int pc = PitchClass(pitch - tune_.Tonic);
    if (pc == 0 || pc == 2 || pc == 4 || pc == 7 || pc == 9) pitches.push_back(pitch);
  }
  if (pitches.empty()) return;
  const uint32_t step = (to - from) / uint32_t(pitches.size());
  for (size_t i = 0; i < pitches.size(); ++i) {
    const uint32_t tick = from + uint32_t(i) * step;
    Add(kChordChannel, tick, to - tick + kEighth, pitches[i],
        section.Chords.Velocity - 20 + int(24 * i / pitches.size()), section.Chords.Program, 0);
  }
}

// The last chord: the melody's last note held on, the chord rolled once more
// below it, all slowing down and fading, then let go part by part.
void Arranger::Ending() {
  const Section& closing = tune_.Sections.back();
  const size_t part = tune_.Sections.size() + 1;
  const HarmonyStep& last = harmonies_.back().back();
  for (Channel channel : {kLeadChannel, kSecondChannel}) {
    std::vector<PlacedNote>& notes = notes_[channel];
    if (notes.empty()) continue;
    auto final = std::max_element(notes.begin(), notes.end(),
                                  [](const auto& a, const auto& b) { return a.Tick < b.Tick; });
    if (final->Tick + final->Length + uint32_t(barTicks_) < codaStart_) continue;
    final->Length = codaEnd_ - uint32_t(channel == kLeadChannel ? kBeat : kBeat / 2) - final->Tick;
  }
  const Range range = RangeOf(closing.Chords.Program);
  const int ceiling = std::min(range.High, Ceiling(codaStart_ - 1, codaStart_) - 3);
  std::vector<int> rolled =
      VoiceChord(last.Harmony, ceiling, std::max(range.Low, 48), 3, lastVoicing_);
  const int root = rolled.front() - 12 + PitchClass(home_ - (rolled.front() - 12));
  if (root >= range.Low && root < rolled.front()) rolled.insert(rolled.begin(), root);
  for (size_t i = 0; i < rolled.size(); ++i) {
    const uint32_t tick = codaStart_ + uint32_t(i) * 70;
    Add(kChordChannel, tick, codaEnd_ - kBeat / 2 - tick, rolled[i],
        closing.Chords.Velocity - 4 + Jitter(2), closing.Chords.Program, part);
  }
  if (closing.Pad)
    for (int pitch : lastPadVoicing_.empty() ? rolled : lastPadVoicing_)
      Add(kPadChannel, codaStart_, codaEnd_ - codaStart_, pitch, closing.Pad->Velocity,
          closing.Pad->Program, part);
  const Range bassRange = RangeOf(closing.Bass.Program);
  int bass = lastBass_ >= 0 ? lastBass_ : 43;
  bass = bass - PitchClass(bass - home_);
  if (bass < bassRange.Low) bass += 12;
  Add(kBassChannel, codaStart_, codaEnd_ - codaStart_, bass, closing.Bass.Velocity,
      closing.Bass.Program, part);
  if (closing.Drums == DrumStyle::Triangle) PlayDrums(DrumStyle::Triangle, part, codaStart_, 1);
}

// Steady, a breath at the end of each pass, and slower through the last two
// bars into the ending.
void Arranger::Tempo() {
  const double bpm = tune_.Tempo;
  tempo_.Set(0, bpm);
  for (size_t s = 0; s + 1 < starts_.size(); ++s) {
    tempo_.Set(starts_[s + 1] - 2 * kBeat, bpm * 0.96);
    tempo_.Set(starts_[s + 1] - kBeat, bpm * 0.9);
    tempo_.Set(starts_[s + 1], bpm);
  }
  const uint32_t slowFrom = codaStart_ - 2 * uint32_t(barTicks_);
  for (uint32_t beat = slowFrom; beat < codaEnd_; beat += kBeat) {
    const double progress = double(beat - slowFrom) / double(codaEnd_ - slowFrom);
    tempo_.Set(beat, bpm * (1.0 - 0.4 * progress));
  }
}

// Channel volumes, pass by pass: every part at its level under the melody,
// the whole at the tune's loudness plus the pass's own, as the default
// sound font measures. The other measured font keeps every part at least
// kOtherFontBelow under the melody too, for players who use it.
void Arranger::Mix() {
  const MeasuredFont* fonts[] = {&kTimGM6mb, &kFluidR3};
  constexpr double kOtherFontBelow = 4.5;
  LoudnessModel models[2];
  for (const auto& [channel, notes] : notes_)
    for (const PlacedNote& n : notes) {
      const double start = tempo_.Seconds(n.Tick), end = tempo_.Seconds(n.Tick + n.Length);
      for (int f = 0; f < 2; ++f) {
        const double loudness =
            channel == kDrumChannel
                ? DrumLoudness(*fonts[f], n.Pitch, n.Velocity)
                : NoteLoudness(*fonts[f], n.Program, n.Pitch, n.Velocity, end - start);
        models[f].Add(int(n.Part) * 16 + channel, start, end, loudness);
      }
    }
  struct Balance {
    std::map<Channel, double> Gains;
    double Reached[2];  // the whole pass, in each font
  };
  auto balance = [&](size_t s, double target) {
    const Section& section = tune_.Sections[s];
    const int key = int(PassPart(s)) * 16;
    const double from = tempo_.Seconds(starts_[s]);
    const double to = tempo_.Seconds(s + 1 < starts_.size() ? starts_[s + 1] : codaStart_);
    // Each part alone at full volume, in each font.
    std::map<Channel, std::array<double, 2>> alone;
    for (const auto& [channel, notes] : notes_) {
      std::array<double, 2> levels;
      for (int f = 0; f < 2; ++f)
        levels[size_t(f)] = models[f].Loudness({{key + channel, 0.0}}, from, to);
      if (std::isfinite(levels[0])) alone[channel] = levels;
    }
    if (!alone.count(kLeadChannel)) throw std::logic_error("a pass without a melody");
    // Each part's gain against the melody's: the lower of what the two fonts ask.
    std::map<Channel, double> below;
    for (const auto& [channel, levels] : alone) {
      const double want = Below(channel, section);
      below[channel] = channel == kLeadChannel
                           ? 0.0
                           : std::min(alone[kLeadChannel][0] - want - levels[0],
                                      alone[kLeadChannel][1] -
                                          std::max(kOtherFontBelow, 0.85 * want) - levels[1]);
    }
    Balance b;
    double lead = target - alone[kLeadChannel][0];
    std::map<int, double> all;
    for (int round = 0; round < 8; ++round) {
      lead = std::min(lead, 0.0);
      all.clear();
      for (const auto& [channel, relative] : below) {
        b.Gains[channel] = std::min(0.0, lead + relative);
        all[key + channel] = b.Gains[channel];
      }
      lead += target - models[0].Loudness(all, from, to);
    }
    for (int f = 0; f < 2; ++f) b.Reached[f] = models[f].Loudness(all, from, to);
    if (b.Reached[0] < target - 0.5)
      throw std::logic_error(tune_.FileName + ": pass " + std::to_string(s + 1) + " reaches only " +
                             std::to_string(b.Reached[0]) + " LUFS");
    return b;
  };

  // The passes' levels, eased where the other font would jump between them.
  const size_t passes = tune_.Sections.size();
  std::vector<double> targets(passes), offsets(passes);
  for (size_t s = 0; s < passes; ++s) {
    targets[s] = kTuneLoudness + tune_.Sections[s].Level;
    const Balance b = balance(s, targets[s]);
    offsets[s] = b.Reached[1] - b.Reached[0];
  }
  double mean = 0;
  for (double o : offsets) mean += o / double(passes);
  std::vector<double> eased(passes);
  for (size_t s = 0; s < passes; ++s)
    eased[s] = targets[s] + std::clamp(-0.6 * (offsets[s] - mean), -1.0, 1.0);
  for (size_t s = 1; s < passes; ++s)
    eased[s] = std::clamp(eased[s], eased[s - 1] - 1.2, eased[s - 1] + 1.2);

  // The whole tune's loudness as predicted, the introduction and the ending
  // with the levels of the pass they join, the ending's fade about 8 dB.
  const size_t parts = passes + 2;
  std::vector<std::map<Channel, double>> gains(parts);
  auto place = [&](double shift) {
    for (size_t s = 0; s < passes; ++s) gains[PassPart(s)] = balance(s, eased[s] + shift).Gains;
    gains[0] = gains[1];
    gains[parts - 1] = gains[parts - 2];
    std::map<int, double> all;
    for (size_t part = 0; part < parts; ++part)
      for (const auto& [channel, gain] : gains[part])
        all[int(part) * 16 + channel] = gain - (part == parts - 1 ? 8.0 : 0.0);
    return models[0].Loudness(all, 0, tempo_.Seconds(codaEnd_ + 2 * kBeat));
  };
  place(kTuneLoudness - place(0));

  volumes_.assign(parts, {});
  for (size_t part = 0; part < parts; ++part)
    for (const auto& [channel, gain] : gains[part])
      volumes_[part][channel] = VolumeFor(kTimGM6mb, gain);
}

std::vector<uint8_t> Arranger::Write(uint32_t trackEnd) {
  MidiTrackBuilder conductor;
  conductor.Text(0, 0x03, tune_.Title);
  conductor.Text(0, 0x01, tune_.Source);
  conductor.Meta(0, 0x58, {uint8_t(tune_.BeatsPerBar), 2, 24, 8});
  for (const auto& [at, bpm] : tempo_.Changes()) {
    const uint32_t us = uint32_t(60e6 / bpm + 0.5);
    conductor.Meta(at, 0x51, {uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)});
  }
  conductor.Text(0, 0x06, "Introduction");
  for (size_t s = 0; s < starts_.size(); ++s)
    conductor.Text(starts_[s], 0x06, "Pass " + std::to_string(s + 1));
  conductor.Text(codaStart_, 0x06, "Ending");
  std::vector<std::vector<uint8_t>> chunks{conductor.Chunk(trackEnd)};

  const std::map<Channel, std::pair<const char*, int>> names = {
      {kLeadChannel, {"Melody", 64}},  {kSecondChannel, {"Second melody", 80}},
      {kChordChannel, {"Chords", 46}}, {kPadChannel, {"Held chords", 58}},
      {kBassChannel, {"Bass", 64}},    {kDrumChannel, {"Percussion", 70}}};
  const size_t parts = volumes_.size();
  for (const auto& [channel, notes] : notes_) {
    if (notes.empty()) continue;
    MidiTrackBuilder track;
    track.Text(0, 0x03, names.at(channel).first);
    track.Controller(0, channel, 10, names.at(channel).second);
    track.Controller(0, channel, 11, 127);
    track.Controller(0, channel, 91, kReverbSend);
    track.Controller(0, channel, 93, kChorusSend);
    // Each part's program and volume, from its first note on.
    int program = -1, volume = -1;
    for (size_t part = 0; part < parts; ++part) {
      uint32_t first = UINT32_MAX;
      int partProgram = -1;
      for (const PlacedNote& n : notes)
        if (n.Part == part && n.Tick < first) {
          first = n.Tick;
          partProgram = n.Program;
        }
      if (first == UINT32_MAX) continue;
      const uint32_t at = part == 0 ? 0 : first;
      const auto v = volumes_[part].find(channel);
      const int partVolume = v != volumes_[part].end() ? v->second : volume < 0 ? 100 : volume;
      if (partVolume != volume) track.Controller(at, channel, 7, partVolume);
      volume = partVolume;
      if (channel != kDrumChannel && partProgram != program)
        track.Program(at, channel, partProgram);
      program = partProgram;
    }
    // The ending fades: expression falls by about 22 dB.
    for (uint32_t tick = codaStart_; tick <= codaEnd_; tick += kEighth) {
      const double progress = double(tick - codaStart_) / double(codaEnd_ - codaStart_);
      track.Controller(tick, channel, 11, int(127 * std::pow(10.0, -22.0 * progress / 40) + 0.5));
    }
    for (const PlacedNote& n : notes) track.Note(n.Tick, n.Length, channel, n.Pitch, n.Velocity);
    chunks.push_back(track.Chunk(trackEnd));
  }
  return StandardMidiFile(kTicksPerBeat, chunks);
}

ArrangedTune Arranger::Build() {
  if (tune_.Sections.empty()) throw std::invalid_argument("a tune without sections");
  for (const Section& section : tune_.Sections) {
    if (section.Double && section.Counter)
      throw std::invalid_argument(tune_.FileName +
                                  ": a double and a countermelody share a channel");
    melodies_.push_back(ParseNumberedNotation(section.Melody, tune_.Tonic, tune_.BeatsPerBar));
    harmonies_.push_back(Harmonize(melodies_.back(), tune_.Tonic, HarmonyRulesOf(tune_, section)));
  }
  const int introBars = std::max(2, 8 / tune_.BeatsPerBar);
  introEnd_ = uint32_t(introBars * barTicks_);
  uint32_t tick = introEnd_;
  for (const Melody& melody : melodies_) {
    starts_.push_back(tick);
    tick += uint32_t(melody.Bars * barTicks_);
  }
  codaStart_ = tick;
  // The ending lasts long enough to fade slowly: two bars when they are short or quick.
  const bool brief = tune_.BeatsPerBar == 2 || tune_.Tempo >= 96;
  codaEnd_ = codaStart_ + uint32_t((brief ? 2 : 1) * barTicks_);

  // Melodies first: the chords are voiced below them.
  for (size_t s = 0; s < tune_.Sections.size(); ++s) PlaceLead(s);

  // Introduction: the home chord, then the dominant seventh leading in.
  const Section& opening = tune_.Sections.front();
  std::vector<HarmonyStep> intro;
  const int introSteps = int(introEnd_) / chordTicks_;
  for (int k = 0; k < introSteps; ++k)
    intro.push_back(
        {k * chordTicks_, chordTicks_,
         k + 1 < introSteps ? Chord{0, ChordQuality::Major} : Chord{7, ChordQuality::Dominant7},
         0});
  lastCeiling_ = Ceiling(introEnd_, introEnd_ + uint32_t(2 * barTicks_));
  // Zithers sweep their strings into the melody.
  const bool sweep = opening.Chords.Program == 107 || opening.Chords.Program == 15;
  const uint32_t accompanied = sweep ? introEnd_ - kBeat : introEnd_;
  Accompany(opening, 0, intro, 0, accompanied);
  PlayBass(opening, BassStyle::Held, 0, intro, 0);
  if (sweep) Glissando(opening, accompanied, introEnd_, lastCeiling_ - 3);

  for (size_t s = 0; s < tune_.Sections.size(); ++s) {
    const Section& section = tune_.Sections[s];
    if (section.Double) PlaceDouble(s, *section.Double);
    if (section.Counter) PlaceCounter(s, *section.Counter);
    const uint32_t end = s + 1 < starts_.size() ? starts_[s + 1] : codaStart_;
    Accompany(section, PassPart(s), harmonies_[s], starts_[s], end);
    PlayBass(section, section.BassLine, PassPart(s), harmonies_[s], starts_[s]);
    PlayDrums(section.Drums, PassPart(s), starts_[s], melodies_[s].Bars);
  }
  Ending();
  Tempo();
  Mix();

  // Every track ends two beats after the music, for the last notes to fade.
  const uint32_t trackEnd = codaEnd_ + 2 * kBeat;
  ArrangedTune result;
  result.File = Write(trackEnd);
  result.Seconds = tempo_.Seconds(trackEnd);
  return result;
}

}  // namespace

HarmonyRules HarmonyRulesOf(const Tune& tune, const Section& section) {
  return {tune.BeatsPerBar, tune.ChordBeats, tune.Home, section.RicherHarmony};
}

ArrangedTune Arrange(const Tune& tune, uint32_t variation) {
  return Arranger(tune, variation).Build();
}

}  // namespace durorave::tunes
