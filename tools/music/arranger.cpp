#include "arranger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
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
  int Program;    // -1 on the drum channel
  size_t Part;    // 0 the introduction, 1.. the passes, then the ending
  int Shift = 0;  // ticks the player is early (-) or late (+), see Perform
};

// No part but the bass goes below E3: low notes close together blur.
constexpr int kLowestAccompaniment = 52;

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
  double Bpm(uint32_t tick) const {
    double bpm = changes_.empty() ? 120 : changes_.front().second;
    for (const auto& [at, value] : changes_)
      if (at <= tick) bpm = value;
    return bpm;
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
  Arranger(const Tune& tune, uint32_t seed, const MeasuredFonts& fonts)
      : tune_(tune),
        fonts_(fonts),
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
  // Sets the key of pass s (or of the introduction, s = 0) for what follows.
  void EnterKey(size_t s) { home_ = homes_[s]; }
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

  int MetricAccent(uint32_t tick) const;
  size_t PhraseIndex(uint32_t tick) const;
  bool CadenceBar(uint32_t tick) const;
  void PlaceLead(size_t s);
  void Intro(bool melody);
  void Ornament(Melody& melody, int tonic) const;
  void FindPhrases();
  void PlaceDouble(size_t s, const Voice& voice);
  void PlaceCounter(size_t s, const Voice& voice);
  int Ceiling(uint32_t from, uint32_t to);
  int SoundingAt(Channel channel, uint32_t tick) const;
  std::vector<int> VoiceChord(const Chord& chord, int ceiling, int floor, size_t size,
                              const std::vector<int>& previous) const;
  void Accompany(const Section& section, size_t part, const std::vector<HarmonyStep>& steps,
                 uint32_t start, uint32_t end);
  void PlayBass(const Section& section, BassStyle style, size_t part,
                const std::vector<HarmonyStep>& steps, uint32_t start);
  void PlayDrums(DrumStyle style, size_t part, uint32_t start, int bars);
  void Glissando(const Section& section, uint32_t from, uint32_t to, int ceiling);
  void Ending();
  void ClearRubs();
  void Tempo();
  void Shape();
  void Perform();
  void Mix();
  std::vector<uint8_t> Write(uint32_t trackEnd);

  const Tune& tune_;
  const MeasuredFonts& fonts_;
  uint32_t seed_;
  int barTicks_;
  int chordTicks_;
  int home_;                 // MIDI note of the harmony's home in the key being placed
  std::vector<int> homes_;   // each pass's home
  std::vector<int> tonics_;  // each pass's degree 1
  std::vector<Melody> melodies_;
  std::vector<std::vector<HarmonyStep>> harmonies_;
  std::vector<uint32_t> starts_;  // each pass's first bar line
  uint32_t introEnd_ = 0, codaStart_ = 0, codaEnd_ = 0;
  // The melody's phrases, first and last tick, in every pass.
  std::vector<std::pair<uint32_t, uint32_t>> phrases_;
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

// The weight of a beat in its bar: the first strongest, then the middle of a
// bar of four, then the other beats; notes between the beats least.
int Arranger::MetricAccent(uint32_t tick) const {
  const uint32_t inBar = tick % uint32_t(barTicks_);
  if (inBar == 0) return 6;
  if (inBar % kBeat != 0) return 0;
  if (tune_.BeatsPerBar == 4 && inBar == 2 * kBeat) return 3;
  return 1;
}

// Passing notes between the notes of a third, where the melody's own scale
// has one and the first note lasts a whole beat or two: a player's variation
// on a melody heard before. A dotted note keeps its rhythm, the tune's own.
void Arranger::Ornament(Melody& melody, int tonic) const {
  std::set<int> scale;
  for (const MelodyNote& n : melody.Notes) scale.insert(PitchClass(n.Pitch - tonic));
  std::vector<MelodyNote> notes;
  for (size_t i = 0; i < melody.Notes.size(); ++i) {
    MelodyNote n = melody.Notes[i];
    const MelodyNote* next = i + 1 < melody.Notes.size() ? &melody.Notes[i + 1] : nullptr;
    if (next && n.Length % kBeat == 0 && n.Length <= 2 * kBeat &&
        next->Start == n.Start + n.Length && std::abs(next->Pitch - n.Pitch) >= 3 &&
        std::abs(next->Pitch - n.Pitch) <= 4) {
      const int direction = next->Pitch > n.Pitch ? 1 : -1;
      for (int step = 1; step <= 2; ++step) {
        const int passing = n.Pitch + direction * step;
        if (std::abs(next->Pitch - passing) < 1 || !scale.count(PitchClass(passing - tonic)) ||
            std::abs(next->Pitch - passing) > 2)
          continue;
        const int half = n.Length / 2;
        notes.push_back({n.Start, half, n.Pitch});
        n = {n.Start + half, n.Length - half, passing};
        break;
      }
    }
    notes.push_back(n);
  }
  melody.Notes = notes;
}

// The phrase a tick lies in, counted from the first; past the last, the last.
size_t Arranger::PhraseIndex(uint32_t tick) const {
  for (size_t p = 0; p < phrases_.size(); ++p)
    if (tick < phrases_[p].second) return p;
  return phrases_.empty() ? 0 : phrases_.size() - 1;
}

// The bar in which a phrase's last note sounds.
bool Arranger::CadenceBar(uint32_t tick) const {
  const uint32_t bar = tick - tick % uint32_t(barTicks_);
  for (const auto& [from, to] : phrases_)
    if (to > bar && to <= bar + uint32_t(barTicks_) && to > from + uint32_t(barTicks_) &&
        tick >= introEnd_)
      return true;
  return false;
}

// A phrase ends on a note that rests: one of three beats or more, or of two
// before a rest or the end of an even bar; the last note ends the last one.
void Arranger::FindPhrases() {
  for (size_t s = 0; s < melodies_.size(); ++s) {
    const std::vector<MelodyNote>& notes = melodies_[s].Notes;
    uint32_t from = starts_[s] - uint32_t(melodies_[s].PickupTicks);
    for (size_t i = 0; i < notes.size(); ++i) {
      const MelodyNote& n = notes[i];
      const int end = n.Start + n.Length;
      const bool last = i + 1 == notes.size();
      const bool rests = n.Length >= 3 * kBeat ||
                         (n.Length >= 2 * kBeat &&
                          ((!last && notes[i + 1].Start > end) || end % (2 * barTicks_) == 0));
      if (!last && !rests) continue;
      const uint32_t to = starts_[s] + uint32_t(end);
      if (to > from + uint32_t(barTicks_)) {
        phrases_.push_back({from, to});
        from = !last ? starts_[s] + uint32_t(notes[i + 1].Start) : to;
      }
    }
  }
}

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
    const int accent = MetricAccent(tick);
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
    while (pitch < std::max(range.Low, kLowestAccompaniment)) pitch += 12;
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

// The note of a channel sounding at a tick, the highest of the melody's and
// the lowest of the others'; -1 if none.
int Arranger::SoundingAt(Channel channel, uint32_t tick) const {
  const auto notes = notes_.find(channel);
  if (notes == notes_.end()) return -1;
  int found = -1;
  for (const PlacedNote& n : notes->second)
    if (n.Tick <= tick && n.Tick + n.Length > tick &&
        (found < 0 || (channel == kLeadChannel ? n.Pitch > found : n.Pitch < found)))
      found = n.Pitch;
  return found;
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
    const int floor = std::max({range.Low, kLowestAccompaniment, ceiling - 12});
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
    // Thinning drops the notes under the floor: a dominant seventh keeps its third.
    if (chord.Quality == ChordQuality::Dominant7)
      for (int pitch : notes)
        if (PitchClass(pitch) == tones[1] && pitch < floor) score += 20;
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
    const int floor = std::max(range.Low, kLowestAccompaniment + v.Transpose);
    const size_t size = section.Accompaniment == ChordStyle::Pad ? 4 : 3;
    std::vector<int> voicing = VoiceChord(step.Harmony, ceiling, floor, size, lastVoicing_);
    lastVoicing_ = voicing;
    // Where the melody sits low the chord thins out rather than go below the floor.
    std::erase_if(voicing, [&](int pitch) { return pitch < floor; });
    if (voicing.empty()) continue;
    // A broken chord's figure wants three notes: a thinned one repeats its
    // top note in turn; a struck chord never doubles a note in unison.
    std::vector<int> figure = voicing;
    while (figure.size() < 3) figure.push_back(figure.back());
    auto add = [&](uint32_t tick, uint32_t length, int pitch, int velocity) {
      Add(kChordChannel, tick, length, pitch, velocity, v.Program, part);
    };
    // The figure changes from phrase to phrase, and a phrase's last bar
    // holds its chord instead, for the melody to close over it.
    const size_t phrase = PhraseIndex(from);
    const bool closing = CadenceBar(from);
    ChordStyle style = section.Accompaniment;
    if (closing && style != ChordStyle::Pad) {
      for (int pitch : voicing) add(from, to - from - 20, pitch, v.Velocity - 2 + Jitter(2));
      style = ChordStyle::Pad;
    }
    switch (style) {
      case ChordStyle::Pad:
        if (firstOfRun && section.Accompaniment == ChordStyle::Pad)
          for (int pitch : voicing)
            add(from, runTo - from - 20, pitch, v.Velocity + MetricAccent(from) + Jitter(2));
        break;
      case ChordStyle::Arpeggio: {
        std::vector<int> tones = figure;
        const int root =
            voicing.front() - 1 - PitchClass(voicing.front() - 1 - (home_ + step.Harmony.Root));
        if (root >= std::max(range.Low, kLowestAccompaniment))
          tones.insert(tones.begin(), root);
        else if (tones.front() + 12 <= ceiling)
          tones.push_back(tones.front() + 12);
        // Figures of a bar in eighths: which tone, from the root up, and for
        // how many eighths; up and back, rocking, or a longer first note.
        struct Stroke {
          size_t Tone;
          int Eighths;
        };
        static const std::vector<Stroke> kFigures[3][3] = {
            {{{0, 1}, {1, 1}, {2, 1}, {3, 1}},
             {{0, 1}, {2, 1}, {3, 1}, {2, 1}},
             {{0, 2}, {1, 1}, {3, 1}}},
            {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {2, 1}, {1, 1}},
             {{0, 2}, {2, 1}, {3, 1}, {1, 1}, {2, 1}},
             {{0, 1}, {2, 1}, {1, 1}, {3, 1}, {1, 1}, {2, 1}}},
            {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {2, 1}, {3, 1}, {2, 1}, {1, 1}},
             {{0, 1}, {2, 1}, {1, 1}, {3, 1}, {0, 1}, {2, 1}, {1, 1}, {3, 1}},
             {{0, 2}, {1, 1}, {2, 1}, {3, 2}, {2, 1}, {1, 1}}},
        };
        const auto& figure = kFigures[std::clamp(tune_.BeatsPerBar, 2, 4) - 2][(phrase + part) % 3];
        const uint32_t bar = from - from % uint32_t(barTicks_);
        uint32_t tick = bar;
        for (size_t i = 0; tick < to; ++i) {
          const Stroke& stroke = figure[i % figure.size()];
          const uint32_t length = uint32_t(stroke.Eighths * kEighth);
          if (tick >= from) {
            size_t index = stroke.Tone;
            // With fewer tones the figure turns back sooner.
            if (index >= tones.size()) index = 2 * (tones.size() - 1) - index;
            add(tick, length + kEighth * 9 / 10, tones[index],
                v.Velocity + MetricAccent(tick) + Jitter(3));
          }
          tick += length;
        }
        break;
      }
      case ChordStyle::Pulse:
      case ChordStyle::Waltz: {
        // Every other phrase the pulse lifts: short on the beat, an offbeat
        // chord before the next bar.
        const bool lifted = phrase % 2 == 1;
        for (uint32_t tick = from; tick < to; tick += kBeat) {
          const uint32_t inBar = tick % uint32_t(barTicks_);
          const bool downbeat = inBar == 0;
          if (downbeat && style == ChordStyle::Waltz) continue;
          const uint32_t length = lifted ? kBeat / 3 : kBeat * 3 / 5;
          for (int pitch : voicing)
            add(tick, length, pitch, v.Velocity + MetricAccent(tick) - 2 + Jitter(2));
          if (lifted && inBar == uint32_t(barTicks_ - kBeat))
            for (int pitch : voicing)
              add(tick + kEighth, kBeat / 3, pitch, v.Velocity - 6 + Jitter(2));
        }
        break;
      }
      case ChordStyle::Alberti: {
        static const int kOrders[2][4] = {{0, 2, 1, 2}, {0, 2, 1, 2}};
        static const int kRising[4] = {0, 1, 2, 1};
        const int* order = phrase % 2 == 1 ? kRising : kOrders[0];
        for (uint32_t tick = from; tick < to; tick += kEighth) {
          const int index = order[((tick - from) / kEighth) % 4];
          add(tick, kEighth - 10, figure[size_t(index)],
              v.Velocity + MetricAccent(tick) - 1 + Jitter(2));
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
  // Fifths or octaves with the melody from the strong beat before, both moving.
  const uint32_t strong = uint32_t(tune_.BeatsPerBar == 4 ? 2 * kBeat : barTicks_);
  auto parallel = [&](uint32_t tick, int pitch) {
    if (tick % strong != 0 || tick < strong) return false;
    const int m0 = SoundingAt(kLeadChannel, tick - strong), m1 = SoundingAt(kLeadChannel, tick);
    const int b0 = SoundingAt(kBassChannel, tick - strong);
    if (m0 < 0 || m1 < 0 || b0 < 0 || m0 == m1 || b0 == pitch) return false;
    const int interval = PitchClass(m1 - pitch);
    return (interval == 0 || interval == 7) && PitchClass(m0 - b0) == interval;
  };
  // The wanted note, or where it would move in fifths or octaves with the
  // melody, the chord's third or fifth; a pass's last chord keeps its root.
  auto bassOf = [&](uint32_t tick, const HarmonyStep& step, int pc) {
    const int wanted = nearest(pc);
    if (&step == &steps.back() || !parallel(tick, wanted)) return wanted;
    const std::vector<int> tones = step.Harmony.Tones();
    const int melody = SoundingAt(kLeadChannel, tick);
    for (size_t t : {size_t(1), size_t(2)}) {
      const int other = nearest(home_ + tones[t]);
      if (PitchClass(other) != PitchClass(melody) && !parallel(tick, other)) return other;
    }
    return wanted;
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
        add(from, to - from - 20, bassOf(from, steps[k], home_ + steps[k].Harmony.Root),
            v.Velocity + Jitter(2));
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
          add(tick, half - 30, bassOf(tick, step, pc), v.Velocity - (h ? 6 : 0) + Jitter(2));
        }
      }
      return;
    case BassStyle::Waltz:
      for (uint32_t bar = start; bar < end; bar += uint32_t(barTicks_))
        add(bar, uint32_t(2 * kBeat - 30),
            bassOf(bar, chordAt(bar), home_ + chordAt(bar).Harmony.Root), v.Velocity + Jitter(2));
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
            pitch = bassOf(from, steps[k], home_ + tones[0]);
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

enum { kHighWood = 76, kLowWood = 77, kOpenTriangle = 81 };

std::vector<int> DrumKeys(DrumStyle style) {
  switch (style) {
    case DrumStyle::TempleBlocks:
      return {kHighWood, kLowWood};
    case DrumStyle::Triangle:
      return {kOpenTriangle};
    case DrumStyle::None:
      break;
  }
  return {};
}

void Arranger::PlayDrums(DrumStyle style, size_t part, uint32_t start, int bars) {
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
  for (int pitch = std::max({range.Low, kLowestAccompaniment, ceiling - 24}); pitch <= ceiling;
       ++pitch) {
    const int pc = PitchClass(pitch - tonics_.front());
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

// How far each ending's expression falls, in dB.
double FadeOf(EndingStyle style) {
  switch (style) {
    case EndingStyle::Fade:
      return 22;
    case EndingStyle::Plagal:
      return 16;
    case EndingStyle::Held:
    case EndingStyle::Echo:
      return 14;
    case EndingStyle::Arpeggio:
      return 12;
  }
  return 22;
}

// The ending: the melody's last note held on over the tune's own close, all
// slowing down and fading. No part holds a note outside the last chord into
// it: a second melody still sounding moves to the chord's nearest note.
void Arranger::Ending() {
  const Section& closing = tune_.Sections.back();
  const size_t part = tune_.Sections.size() + 1;
  EnterKey(tune_.Sections.size() - 1);
  const EndingStyle style = tune_.Ending;
  const Chord tonic = TonicChord(tune_.Tonality);
  const Chord subdominant{
      5, tune_.Tonality == Mode::Minor ? ChordQuality::Minor : ChordQuality::Major};
  std::set<int> last;
  for (int t : tonic.Tones()) last.insert(PitchClass(home_ + t));
  // A plagal close holds only the home note through IV and I.
  const std::set<int> held = style == EndingStyle::Plagal ? std::set<int>{PitchClass(home_)} : last;
  const uint32_t finalChord =
      style == EndingStyle::Plagal ? codaStart_ + (codaEnd_ - codaStart_) / 2 : codaStart_;

  std::vector<MelodyNote> echo;
  for (Channel channel : {kLeadChannel, kSecondChannel}) {
    std::vector<PlacedNote>& notes = notes_[channel];
    if (notes.empty()) continue;
    auto final = std::max_element(notes.begin(), notes.end(),
                                  [](const auto& a, const auto& b) { return a.Tick < b.Tick; });
    if (final->Tick + final->Length + uint32_t(barTicks_) < codaStart_) continue;
    if (channel == kLeadChannel) {
      final->Length =
          (style == EndingStyle::Echo ? codaStart_ + kBeat : codaEnd_ - kBeat) - final->Tick;
      continue;
    }
    const uint32_t end = codaEnd_ - kBeat / 2;
    if (held.count(PitchClass(final->Pitch))) {
      final->Length = end - final->Tick;
      continue;
    }
    const Range range = RangeOf(final->Program);
    int target = -1;
    for (int d = 1; d <= 6 && target < 0; ++d)
      for (int pitch : {final->Pitch - d, final->Pitch + d})
        if (target < 0 && held.count(PitchClass(pitch)) && pitch >= range.Low &&
            pitch <= range.High)
          target = pitch;
    if (target < 0) continue;
    if (final->Tick < codaStart_) {
      final->Length = codaStart_ - final->Tick - 10;
      Add(kSecondChannel, codaStart_, end - codaStart_, target, final->Velocity - 6, final->Program,
          part);
    } else {
      final->Pitch = target;
      final->Length = end - final->Tick;
    }
  }

  const Range range = RangeOf(closing.Chords.Program);
  const int low = std::max(range.Low, kLowestAccompaniment);
  const int ceiling = std::min(range.High, Ceiling(codaStart_ - 1, codaStart_) - 3);
  auto play = [&](const Chord& chord, uint32_t from, uint32_t to, int spacing) {
    std::vector<int> tones = VoiceChord(chord, ceiling, low, 3, lastVoicing_);
    const int root = tones.front() - 12 + PitchClass(home_ + chord.Root - (tones.front() - 12));
    if (root >= low && root < tones.front()) tones.insert(tones.begin(), root);
    for (size_t i = 0; i < tones.size(); ++i) {
      const uint32_t tick = from + uint32_t(i * size_t(spacing));
      Add(kChordChannel, tick, to - tick, tones[i], closing.Chords.Velocity - 4 + Jitter(2),
          closing.Chords.Program, part);
    }
    if (closing.Pad) {
      const Range padRange = RangeOf(closing.Pad->Program);
      for (int pitch : tones)
        if (pitch >= std::max(padRange.Low, kLowestAccompaniment) && pitch <= padRange.High)
          Add(kPadChannel, from, to - from, pitch, closing.Pad->Velocity, closing.Pad->Program,
              part);
    }
    lastVoicing_ = tones;
    return tones;
  };
  const uint32_t release = codaEnd_ - kBeat / 2;
  switch (style) {
    case EndingStyle::Fade:
      play(tonic, codaStart_, release, 70);
      break;
    case EndingStyle::Held:
    case EndingStyle::Echo:
      play(tonic, codaStart_, release, 0);
      break;
    case EndingStyle::Plagal:
      play(subdominant, codaStart_, finalChord - 20, 30);
      play(tonic, finalChord, release, 50);
      break;
    case EndingStyle::Arpeggio: {
      // Up through the chord from its root to just below the held note.
      std::vector<int> tones;
      for (int pitch = low; pitch <= ceiling; ++pitch)
        if (last.count(PitchClass(pitch)) &&
            (!tones.empty() || PitchClass(pitch) == PitchClass(home_)))
          tones.push_back(pitch);
      const uint32_t step = std::min<uint32_t>(
          kEighth, (release - codaStart_) / 2 / uint32_t(std::max<size_t>(1, tones.size())));
      for (size_t i = 0; i < tones.size(); ++i) {
        const uint32_t tick = codaStart_ + uint32_t(i) * step;
        Add(kChordChannel, tick, release - tick, tones[i],
            closing.Chords.Velocity - 8 + int(8 * i / tones.size()) + Jitter(2),
            closing.Chords.Program, part);
      }
      break;
    }
  }
  if (style == EndingStyle::Echo) {
    // The melody's last notes, from its last leap or four notes back, once
    // more an octave up if the instrument reaches it, softly.
    const Melody& melody = melodies_.back();
    const size_t count = std::min<size_t>(4, melody.Notes.size());
    std::vector<MelodyNote> tail(melody.Notes.end() - long(count), melody.Notes.end());
    const Range lead = RangeOf(closing.Lead.Program);
    int shift = closing.Lead.Transpose + 12;
    for (const MelodyNote& n : tail)
      if (n.Pitch + shift > lead.High) shift = closing.Lead.Transpose;
    // It rests on the last chord: a note outside it stays only as a quick
    // step into the next note, and the chord's note before it holds on.
    std::vector<MelodyNote> echoed;
    for (size_t i = 0; i < tail.size(); ++i) {
      MelodyNote n = tail[i];
      const bool inChord = last.count(PitchClass(n.Pitch));
      if (!inChord && i + 1 < tail.size() && std::abs(tail[i + 1].Pitch - n.Pitch) <= 2) {
        const int end = n.Start + n.Length;
        n.Length = std::min(n.Length, kEighth);
        n.Start = end - n.Length;
      } else if (!inChord) {
        continue;
      }
      if (!echoed.empty()) echoed.back().Length = n.Start - echoed.back().Start;
      echoed.push_back(n);
    }
    const uint32_t from = codaStart_ + 2 * kBeat;
    for (size_t i = 0; i < echoed.size(); ++i) {
      const uint32_t tick = from + uint32_t(echoed[i].Start - echoed.front().Start);
      const uint32_t length =
          i + 1 == echoed.size() ? release - tick : uint32_t(std::max(60, echoed[i].Length - 24));
      Add(kLeadChannel, tick, length, echoed[i].Pitch + shift,
          closing.Lead.Velocity - 14 + Jitter(2), closing.Lead.Program, part);
    }
  }
  const Range bassRange = RangeOf(closing.Bass.Program);
  auto bassNote = [&](int root) {
    int bass = lastBass_ >= 0 ? lastBass_ : 43;
    bass = bass - PitchClass(bass - root);
    if (bass < bassRange.Low) bass += 12;
    return bass;
  };
  if (style == EndingStyle::Plagal)
    Add(kBassChannel, codaStart_, finalChord - codaStart_ - 20, bassNote(home_ + 5),
        closing.Bass.Velocity, closing.Bass.Program, part);
  Add(kBassChannel, finalChord, codaEnd_ - finalChord, bassNote(home_), closing.Bass.Velocity,
      closing.Bass.Program, part);
  if (closing.Drums == DrumStyle::Triangle) PlayDrums(DrumStyle::Triangle, part, codaStart_, 1);
}

// No accompaniment note a semitone (or a major seventh, a minor ninth) from
// a melody note of a dotted eighth or more sounds with it for long: it waits for the
// melody note to pass, or stops when it comes, or is left out: under a
// suspension the chord sounds its resolution only when the melody does.
void Arranger::ClearRubs() {
  for (Channel channel : {kChordChannel, kPadChannel, kBassChannel}) {
    std::vector<PlacedNote>& notes = notes_[channel];
    for (const PlacedNote& m : notes_[kLeadChannel]) {
      if (m.Length + 30 < uint32_t(kBeat) * 3 / 4) continue;
      // The melody note's written end, on the grid of eighths.
      const uint32_t mEnd = (m.Tick + m.Length + kEighth - 1) / kEighth * kEighth;
      for (PlacedNote& n : notes) {
        const int apart = PitchClass(m.Pitch - n.Pitch);
        if ((apart != 1 && apart != 11) || n.Length == 0) continue;
        const uint32_t nEnd = n.Tick + n.Length;
        if (n.Tick >= mEnd || nEnd <= m.Tick) continue;
        if (std::min(nEnd, mEnd) - std::max(n.Tick, m.Tick) < uint32_t(kBeat) / 4) continue;
        if (n.Tick >= m.Tick) {
          n.Length = nEnd > mEnd + kEighth ? nEnd - mEnd : 0;
          n.Tick = mEnd;
        } else {
          n.Length = m.Tick > n.Tick + kEighth ? m.Tick - n.Tick : 0;
        }
      }
    }
    std::erase_if(notes, [](const PlacedNote& n) { return n.Length == 0; });
  }
}

// The introduction, in the first pass's key: its melody, if it has one, or
// its accompaniment.
void Arranger::Intro(bool melody) {
  EnterKey(0);
  const Section& opening = tune_.Sections.front();
  std::vector<HarmonyStep> steps;
  const Chord tonic = TonicChord(tune_.Tonality);
  if (tune_.Intro == IntroStyle::Phrase) {
    // The last bars of the melody, and their chords, by the introduction's voice.
    const Melody& first = melodies_.front();
    const int from = (first.Bars - int(introEnd_) / barTicks_) * barTicks_;
    const Voice voice = tune_.IntroVoice.value_or(opening.Lead);
    if (melody) {
      for (const MelodyNote& n : first.Notes)
        if (n.Start >= from)
          Add(kLeadChannel, uint32_t(n.Start - from), uint32_t(std::max(60, n.Length - 24)),
              n.Pitch + voice.Transpose,
              voice.Velocity + MetricAccent(uint32_t(n.Start)) + Jitter(2), voice.Program, 0);
      return;
    }
    for (const HarmonyStep& step : harmonies_.front())
      if (step.Start >= from)
        steps.push_back({step.Start - from, step.Length, step.Harmony, step.Key});
    lastCeiling_ = Ceiling(0, introEnd_);
    Accompany(opening, 0, steps, 0, introEnd_);
    PlayBass(opening, opening.BassLine, 0, steps, 0);
    return;
  }
  if (melody) return;
  const int count = int(introEnd_) / chordTicks_;
  const Chord subdominant{
      5, tune_.Tonality == Mode::Minor ? ChordQuality::Minor : ChordQuality::Major};
  const Chord dominant{7, ChordQuality::Dominant7};
  for (int k = 0; k < count; ++k) {
    Chord chord = k + 1 < count ? tonic : dominant;
    if (tune_.Intro == IntroStyle::Chorale && count >= 3 && k == count - 2 - (count >= 4 ? 1 : 0))
      chord = subdominant;
    steps.push_back({k * chordTicks_, chordTicks_, chord, 0});
  }
  lastCeiling_ = Ceiling(introEnd_, introEnd_ + uint32_t(2 * barTicks_));
  if (tune_.Intro == IntroStyle::Chorale) {
    // No melody sounds over a chorale: it may rise to a semitone under the
    // melody's entry, room for the dominant's leading tone over a low melody.
    lastCeiling_ += 2;
    Section chorale = opening;
    chorale.Accompaniment = ChordStyle::Pad;
    if (opening.Pad) chorale.Chords = *opening.Pad;
    chorale.Pad.reset();
    Accompany(chorale, 0, steps, 0, introEnd_);
    PlayBass(opening, BassStyle::Held, 0, steps, 0);
    return;
  }
  const bool sweep = tune_.Intro == IntroStyle::Sweep;
  const uint32_t accompanied = sweep ? introEnd_ - kBeat : introEnd_;
  Accompany(opening, 0, steps, 0, accompanied);
  PlayBass(opening, BassStyle::Held, 0, steps, 0);
  if (sweep) Glissando(opening, accompanied, introEnd_, lastCeiling_ - 3);
}

// Steady, a breath at the end of each pass, and slower through the last two
// bars into the ending, each as much as the tune wants.
void Arranger::Tempo() {
  const double bpm = tune_.Tempo;
  tempo_.Set(0, bpm);
  for (size_t s = 0; s + 1 < starts_.size(); ++s) {
    tempo_.Set(starts_[s + 1] - 2 * kBeat, bpm * (1 - (1 - tune_.Breath) * 0.4));
    tempo_.Set(starts_[s + 1] - kBeat, bpm * tune_.Breath);
    tempo_.Set(starts_[s + 1], bpm);
  }
  const uint32_t slowFrom = codaStart_ - 2 * uint32_t(barTicks_);
  for (uint32_t beat = slowFrom; beat < codaEnd_; beat += kBeat) {
    const double progress = double(beat - slowFrom) / double(codaEnd_ - slowFrom);
    tempo_.Set(beat, bpm * (1.0 - tune_.Ritard * progress));
  }
}

// Each phrase rises to about two thirds of its length and falls back, an
// answering phrase a little higher; its first downbeat leans in, the beat
// before its last note lifts into the cadence and the last note eases off.
void Arranger::Shape() {
  for (auto& [channel, notes] : notes_) {
    if (channel == kDrumChannel) continue;
    const double amplitude = channel == kLeadChannel ? 16 : 12;
    for (PlacedNote& n : notes) {
      if (n.Part == 0 || n.Part > tune_.Sections.size()) continue;
      const size_t p = PhraseIndex(n.Tick);
      const auto [from, to] = phrases_[p];
      if (n.Tick < from || n.Tick >= to) continue;
      const double position = double(n.Tick - from) / double(to - from);
      const double arc = position < 0.62 ? std::sin(std::numbers::pi / 2 * position / 0.62)
                                         : 1 - 0.8 * std::pow((position - 0.62) / 0.38, 2);
      double delta = amplitude * (arc - 0.5) + (p % 2 == 1 ? 3 : 0);
      if (n.Tick == from || (n.Tick - from < uint32_t(kBeat) && n.Tick % barTicks_ == 0))
        delta += 3;
      if (channel == kLeadChannel) {
        if (n.Tick + n.Length + 40 >= to)
          delta -= 3;
        else if (to - n.Tick <= uint32_t(2 * kBeat))
          delta += 3;
      }
      n.Velocity = std::clamp(n.Velocity + int(std::lround(delta)), 1, 127);
    }
  }
}

// The players' timing: the melody on time, give or take two milliseconds;
// its double and countermelody a little after it; the bass, the chords and
// the held chords later still, a chord's notes from the bottom up, each
// note a few milliseconds either way. Nothing moves by more than 25 ms.
void Arranger::Perform() {
  std::map<Channel, std::pair<double, int>> behind = {
      {kLeadChannel, {0.0, 2}}, {kSecondChannel, {4.0, 3}}, {kChordChannel, {9.0, 3}},
      {kPadChannel, {12.0, 3}}, {kBassChannel, {7.0, 3}},   {kDrumChannel, {3.0, 2}}};
  for (auto& entry : notes_) {
    // Named, not bound: a lambda below uses it.
    const Channel channel = entry.first;
    std::vector<PlacedNote>& notes = entry.second;
    const auto [delay, spread] = behind.at(channel);
    std::map<uint32_t, int> struck;  // notes of a chord already placed at a tick
    std::vector<size_t> order(notes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      return notes[a].Tick != notes[b].Tick ? notes[a].Tick < notes[b].Tick
                                            : notes[a].Pitch < notes[b].Pitch;
    });
    for (size_t i : order) {
      PlacedNote& n = notes[i];
      double ms = delay + Jitter(spread);
      if (channel == kChordChannel || channel == kPadChannel) ms += 4.0 * struck[n.Tick]++;
      ms = std::clamp(ms, -5.0, 25.0);
      const int shift = int(std::lround(ms / 1000.0 * tempo_.Bpm(n.Tick) / 60.0 * kBeat));
      n.Shift = std::max(-int(n.Tick), shift);
    }
  }
}

// Channel volumes, pass by pass: every part at its level under the melody,
// the whole at the tune's loudness plus the pass's own, as the default
// sound font measures. The other measured font keeps every part at least
// kOtherFontBelow under the melody too, for players who use it.
void Arranger::Mix() {
  const MeasuredFont* fonts[] = {&fonts_.TimGM6mb, &fonts_.FluidR3};
  constexpr double kOtherFontBelow = 5.5;
  constexpr double kEndingBelow = 8.0;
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
  // A pass, or an introduction that plays the melody, balanced with the
  // first pass's parts.
  auto balance = [&](size_t part, double target) {
    const size_t s = part == 0 ? 0 : part - 1;
    const Section& section = tune_.Sections[s];
    const int key = int(part) * 16;
    const double from = part == 0 ? 0.0 : tempo_.Seconds(starts_[s]);
    const double to = tempo_.Seconds(part == 0                ? starts_[0]
                                     : s + 1 < starts_.size() ? starts_[s + 1]
                                                              : codaStart_);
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
    if (part > 0 && b.Reached[0] < target - 0.5)
      throw std::logic_error(tune_.FileName + ": pass " + std::to_string(s + 1) + " reaches only " +
                             std::to_string(b.Reached[0]) + " LUFS");
    return b;
  };

  // The passes' levels: where the other font hears a pass louder or softer
  // than this one does, each font gives way by half, so that neither jumps
  // from pass to pass.
  const size_t passes = tune_.Sections.size();
  std::vector<double> targets(passes), offsets(passes);
  for (size_t s = 0; s < passes; ++s) {
    targets[s] = kTuneLoudness + tune_.Sections[s].Level;
    const Balance b = balance(PassPart(s), targets[s]);
    offsets[s] = b.Reached[1] - b.Reached[0];
  }
  double mean = 0;
  for (double o : offsets) mean += o / double(passes);
  // The passes' own arc gives way where the fonts' differences need the room.
  std::vector<double> eased(passes);
  for (double arc = 1.0; arc >= -0.01; arc -= 0.25) {
    double widest = 0;
    for (size_t s = 0; s < passes; ++s) {
      eased[s] = kTuneLoudness + arc * tune_.Sections[s].Level -
                 std::clamp(0.5 * (offsets[s] - mean), -1.5, 1.5);
      if (s > 0)
        widest = std::max({widest, std::fabs(eased[s] - eased[s - 1]),
                           std::fabs(eased[s] + offsets[s] - eased[s - 1] - offsets[s - 1])});
    }
    if (widest <= 1.2) break;
  }

  // An introduction without the melody keeps each part of the first pass's
  // mix, but no louder, in either font, than that part must stay under the
  // melody that enters after it: its voices may differ from the pass's.
  auto underTheEntry = [&](const std::map<Channel, double>& joined) {
    const Section& section = tune_.Sections.front();
    const double entry = tempo_.Seconds(starts_[0]);
    const double passEnd = tempo_.Seconds(starts_.size() > 1 ? starts_[1] : codaStart_);
    std::map<Channel, double> result = joined;
    for (auto& [channel, gain] : result) {
      if (channel == kLeadChannel) continue;
      const double want = Below(channel, section);
      for (int f = 0; f < 2; ++f) {
        const double melody = models[f].Loudness(
            {{int(PassPart(0)) * 16 + kLeadChannel, joined.at(kLeadChannel)}}, entry, passEnd);
        const double alone = models[f].Loudness({{channel, 0.0}}, 0, entry);
        if (std::isfinite(alone))
          gain = std::min(
              gain, melody - (f == 0 ? want : std::max(kOtherFontBelow, 0.85 * want)) - alone);
      }
    }
    return result;
  };

  // The whole tune's loudness as predicted in each font, an introduction
  // without the melody and the ending with the levels of the pass they join, the ending's fade
  // about 8 dB; placed between the two fonts' targets.
  const size_t parts = passes + 2;
  std::vector<std::map<Channel, double>> gains(parts);
  auto place = [&](double shift) {
    for (size_t s = 0; s < passes; ++s)
      gains[PassPart(s)] = balance(PassPart(s), eased[s] + shift).Gains;
    gains[0] = tune_.Intro == IntroStyle::Phrase ? balance(0, eased[0] + shift).Gains
                                                 : underTheEntry(gains[1]);
    gains[parts - 1] = gains[parts - 2];
    std::map<int, double> all;
    for (size_t part = 0; part < parts; ++part)
      for (const auto& [channel, gain] : gains[part])
        all[int(part) * 16 + channel] = gain - (part == parts - 1 ? 8.0 : 0.0);
    const double end = tempo_.Seconds(codaEnd_ + 2 * kBeat);
    return std::array<double, 2>{models[0].Loudness(all, 0, end), models[1].Loudness(all, 0, end)};
  };
  const std::array<double, 2> first = place(0);
  const double toMixed = kTuneLoudness - first[0], toOther = kOtherFontLoudness - first[1];
  place(std::clamp((toMixed + toOther) / 2, toMixed - 0.3, toMixed + 0.3));
  // The ending's parts under the melody's last note, which only fades while
  // they strike their chord again: 8 dB below their last pass.
  for (auto& [channel, gain] : gains[parts - 1])
    if (channel != kLeadChannel) gain -= kEndingBelow;
  volumes_.assign(parts, {});
  for (size_t part = 0; part < parts; ++part)
    for (const auto& [channel, gain] : gains[part])
      volumes_[part][channel] = VolumeFor(fonts_.TimGM6mb, gain);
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
  // Key signatures: sharps (+) or flats (-) of the major key on degree 1, and
  // whether the tune is minor.
  auto signature = [&](int tonic) {
    static const int kSharps[12] = {0, -5, 2, -3, 4, -1, 6, 1, -4, 3, -2, 5};
    return std::vector<uint8_t>{uint8_t(int8_t(kSharps[PitchClass(tonic)])),
                                uint8_t(tune_.Tonality == Mode::Minor ? 1 : 0)};
  };
  conductor.Meta(0, 0x59, signature(tonics_.front()));
  for (size_t s = 0; s < starts_.size(); ++s) {
    // A pass begins with its melody's pickup.
    conductor.Text(starts_[s] - uint32_t(melodies_[s].PickupTicks), 0x06,
                   "Pass " + std::to_string(s + 1));
    if (s > 0 && tonics_[s] != tonics_[s - 1])
      conductor.Meta(starts_[s], 0x59, signature(tonics_[s]));
  }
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
        if (n.Part == part && n.Tick + uint32_t(n.Shift) < first) {
          first = n.Tick + uint32_t(n.Shift);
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
    // The ending fades: expression falls by the ending's own amount.
    const double fade = FadeOf(tune_.Ending);
    for (uint32_t tick = codaStart_; tick <= codaEnd_; tick += kEighth) {
      const double progress = double(tick - codaStart_) / double(codaEnd_ - codaStart_);
      track.Controller(tick, channel, 11, int(127 * std::pow(10.0, -fade * progress / 40) + 0.5));
    }
    for (const PlacedNote& n : notes)
      track.Note(n.Tick + uint32_t(n.Shift), n.Length, channel, n.Pitch, n.Velocity);
    chunks.push_back(track.Chunk(trackEnd));
  }
  return StandardMidiFile(kTicksPerBeat, chunks);
}

ArrangedTune Arranger::Build() {
  if (tune_.Sections.empty()) throw std::invalid_argument("a tune without sections");
  for (size_t s = 0; s < tune_.Sections.size(); ++s) {
    const Section& section = tune_.Sections[s];
    if (section.Double && section.Counter)
      throw std::invalid_argument(tune_.FileName +
                                  ": a double and a countermelody share a channel");
    const int tonic = tune_.Tonic + section.KeyShift;
    tonics_.push_back(tonic);
    homes_.push_back(tonic + tune_.Home);
    Melody melody = ParseNumberedNotation(section.Melody, tonic, tune_.BeatsPerBar);
    if (section.Ornaments) Ornament(melody, tonic);
    melodies_.push_back(melody);
    harmonies_.push_back(Harmonize(melodies_.back(), tonic, HarmonyRulesOf(tune_, section)));
    if (s > 0 && section.KeyShift != tune_.Sections[s - 1].KeyShift) {
      // Into the new key through its dominant seventh: the old home chord's.
      if (PitchClass(section.KeyShift - tune_.Sections[s - 1].KeyShift) != 5)
        throw std::invalid_argument(tune_.FileName + ": a key change other than to the fourth");
      harmonies_[s - 1].back().Harmony = {0, ChordQuality::Dominant7};
    }
  }
  // The introduction lasts two bars of four (four of two), or the four bars
  // of a phrase.
  const int introBars = tune_.Intro == IntroStyle::Phrase ? 4 : std::max(2, 8 / tune_.BeatsPerBar);
  if (introBars > melodies_.front().Bars) throw std::invalid_argument("a melody too short");
  introEnd_ = uint32_t(introBars * barTicks_);
  uint32_t tick = introEnd_;
  for (const Melody& melody : melodies_) {
    starts_.push_back(tick);
    tick += uint32_t(melody.Bars * barTicks_);
  }
  codaStart_ = tick;
  // The ending lasts long enough to fade slowly: two bars when they are short
  // or quick; a plagal close and an echo need room for their chords and notes.
  const bool brief = tune_.BeatsPerBar == 2 || tune_.Tempo >= 96;
  int codaBars = brief ? 2 : 1;
  if (tune_.Ending == EndingStyle::Plagal) codaBars = 2;
  if (tune_.Ending == EndingStyle::Echo) {
    const std::vector<MelodyNote>& notes = melodies_.back().Notes;
    const int span =
        notes.back().Start - notes[notes.size() - std::min<size_t>(4, notes.size())].Start;
    codaBars = std::max(2, (span + 5 * kBeat + barTicks_ - 1) / barTicks_);
  }
  codaEnd_ = codaStart_ + uint32_t(codaBars * barTicks_);
  FindPhrases();

  // Melodies first: the chords are voiced below them.
  Intro(true);
  for (size_t s = 0; s < tune_.Sections.size(); ++s) {
    EnterKey(s);
    PlaceLead(s);
  }
  Intro(false);
  for (size_t s = 0; s < tune_.Sections.size(); ++s) {
    EnterKey(s);
    const Section& section = tune_.Sections[s];
    if (section.Double) PlaceDouble(s, *section.Double);
    if (section.Counter) PlaceCounter(s, *section.Counter);
    const uint32_t end = s + 1 < starts_.size() ? starts_[s + 1] : codaStart_;
    Accompany(section, PassPart(s), harmonies_[s], starts_[s], end);
    PlayBass(section, section.BassLine, PassPart(s), harmonies_[s], starts_[s]);
    PlayDrums(section.Drums, PassPart(s), starts_[s], melodies_[s].Bars);
  }
  Ending();
  ClearRubs();
  Tempo();
  Shape();
  Perform();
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
  return {tune.BeatsPerBar, tune.ChordBeats, tune.Home, section.RicherHarmony, tune.Tonality};
}

ArrangedTune Arrange(const Tune& tune, uint32_t variation, const MeasuredFonts& fonts) {
  return Arranger(tune, variation, fonts).Build();
}

std::set<int> ProgramsOf(const std::vector<Tune>& tunes) {
  std::set<int> programs;
  for (const Tune& tune : tunes) {
    if (tune.IntroVoice) programs.insert(tune.IntroVoice->Program);
    for (const Section& s : tune.Sections)
      for (const std::optional<Voice>& v :
           {std::optional<Voice>(s.Lead), s.Double, s.Counter, std::optional<Voice>(s.Chords),
            s.Pad, std::optional<Voice>(s.Bass)})
        if (v) programs.insert(v->Program);
  }
  return programs;
}

std::set<int> DrumKeysOf(const std::vector<Tune>& tunes) {
  std::set<int> keys;
  for (const Tune& tune : tunes)
    for (const Section& s : tune.Sections)
      for (int key : DrumKeys(s.Drums)) keys.insert(key);
  return keys;
}

}  // namespace durorave::tunes
