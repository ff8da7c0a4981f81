/*
 * Reads a Standard MIDI File into a `TuneScore` and answers timing, key and harmony questions
 * about it. `ReadScore` collects tempo, time-signature, marker and key meta events, and pairs
 * note-ons with note-offs per track and per (channel, key). It then sorts tempi, keys, markers and
 * notes, turns consecutive markers into sections, and fills each note's seconds through `Seconds`,
 * which needs the sorted tempi. `Seconds`, `Bpm` and `KeyAt` scan those sorted lists.
 * `LowCrowding` measures muddy low intervals over a stretch. `LastChord` finds the final chord and
 * names the cadence into it with `RomanOf`.
 */
#include "tune_score.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "audio/standard_midi_file.h"

namespace durorave::tunes {

// Adding 12 after `%` keeps negative values in range: -1 gives 11.
int PitchClass(int value) { return ((value % 12) + 12) % 12; }

namespace {

// Notes below this pitch count as low in `LowCrowding`.
constexpr int kLowLimit = 52;  // E3
constexpr int kPercussion = 9;

}  // namespace

double TuneScore::Seconds(uint32_t tick) const {
  // Before the first tempo change the tempo is 120 beats a minute. Example: `Division` 480, tempo
  // 60 from tick 960, tick 1440: 1 s at 120, then 1 s at 60, so 2 s.
  double seconds = 0, bpm = 120;
  uint32_t at = 0;
  for (const auto& [change, value] : Tempi) {
    // A change exactly at `tick` is skipped, since no time passes at its tempo.
    if (change >= tick) break;
    seconds += (change - at) / double(Division) * 60 / bpm;
    at = change;
    bpm = value;
  }
  return seconds + (tick - at) / double(Division) * 60 / bpm;
}

double TuneScore::Bpm(uint32_t tick) const {
  // Takes the last change at or before the tick; this relies on `Tempi` being sorted.
  double bpm = 120;
  for (const auto& [change, value] : Tempi)
    if (change <= tick) bpm = value;
  return bpm;
}

const ScoreKey& TuneScore::KeyAt(uint32_t tick) const {
  // Needs a non-empty `Keys`, which `ReadScore` ensures. Ticks before the first key change get the
  // first key.
  const ScoreKey* key = &Keys.front();
  for (const ScoreKey& k : Keys)
    if (k.Tick <= tick) key = &k;
  return *key;
}

std::vector<ScoreSection> TuneScore::Passes() const {
  std::vector<ScoreSection> passes;
  for (const ScoreSection& s : Sections)
    if (s.Name.rfind("Pass ", 0) == 0) passes.push_back(s);
  return passes;
}

TuneScore ReadScore(const std::vector<uint8_t>& midi) {
  const MidiFile file = ParseStandardMidiFile(midi);
  TuneScore score;
  score.Division = file.Division;
  std::vector<std::pair<uint32_t, std::string>> markers;
  for (const MidiTrack& track : file.Tracks) {
    // Open notes per track, keyed by (channel, key), with their start tick and velocity. A
    // repeated note-on on a sounding key replaces its start.
    std::map<std::pair<int, int>, std::pair<uint32_t, int>> sounding;  // (channel, key)
    std::vector<std::tuple<int, uint32_t, uint32_t, int, int>> notes;
    for (const MidiEvent& e : track.Events) {
      // `End` is the latest tick of any event in any track.
      score.End = std::max(score.End, e.Tick);
      // Tempo meta event: three bytes of microseconds per quarter; 60e6 divided by 500000 gives
      // 120.
      if (e.Status == 0xFF && e.MetaType == 0x51 && e.Data.size() == 3)
        score.Tempi.push_back(
            {e.Tick, 60e6 / double((e.Data[0] << 16) | (e.Data[1] << 8) | e.Data[2])});
      // Time-signature numerator; the last one read holds for the whole tune.
      if (e.Status == 0xFF && e.MetaType == 0x58 && !e.Data.empty()) score.BeatsPerBar = e.Data[0];
      if (e.Status == 0xFF && e.MetaType == 0x06)
        markers.push_back({e.Tick, std::string(e.Data.begin(), e.Data.end())});
      if (e.Status == 0xFF && e.MetaType == 0x59 && e.Data.size() == 2) {
        // Key signature: a signed count of sharps (negative for flats), and mode 1 for minor. A
        // tonic of 7 semitones per sharp, plus 9 for minor, gives the relative minor. Example: 2
        // sharps minor gives 23, class 11; -3 minor gives -12, class 0.
        const int sharps = int8_t(e.Data[0]);
        const bool minor = e.Data[1] == 1;
        score.Keys.push_back({e.Tick, PitchClass(7 * sharps + (minor ? 9 : 0)), minor});
      }
      const int kind = e.Status & 0xF0, channel = e.Status & 0x0F;
      if (kind != 0x80 && kind != 0x90) continue;
      // A note-on with velocity 0 ends a note, as a note-off does.
      const bool on = kind == 0x90 && e.Data[1] > 0;
      if (on) {
        sounding[{channel, e.Data[0]}] = {e.Tick, e.Data[1]};
      } else if (auto it = sounding.find({channel, e.Data[0]}); it != sounding.end()) {
        score.Notes.push_back(
            {channel, it->second.first, e.Tick, 0, 0, e.Data[0], it->second.second});
        sounding.erase(it);
      }
    }
  }
  std::sort(score.Tempi.begin(), score.Tempi.end());
  std::stable_sort(score.Keys.begin(), score.Keys.end(),
                   [](const ScoreKey& a, const ScoreKey& b) { return a.Tick < b.Tick; });
  // Markers are sorted by tick, then by name; each section runs to the next marker, and the last
  // one to `End`.
  std::stable_sort(markers.begin(), markers.end());
  for (size_t i = 0; i < markers.size(); ++i)
    score.Sections.push_back({markers[i].second, markers[i].first,
                              i + 1 < markers.size() ? markers[i + 1].first : score.End});
  if (score.Sections.empty()) throw std::invalid_argument("a tune without markers");
  if (score.Keys.empty()) throw std::invalid_argument("a tune without a key signature");
  for (ScoreNote& n : score.Notes) {
    n.Start = score.Seconds(n.On);
    n.End = score.Seconds(n.Off);
  }
  // Sorted by start, channel, then pitch; the checkers' scans for next and sounding notes rely on
  // this order.
  std::sort(score.Notes.begin(), score.Notes.end(), [](const ScoreNote& a, const ScoreNote& b) {
    return std::tie(a.On, a.Channel, a.Pitch) < std::tie(b.On, b.Channel, b.Pitch);
  });
  return score;
}

double LowCrowding(const TuneScore& score, uint32_t from, uint32_t to) {
  // Every start and end of a low note cuts the stretch into pieces in which
  // the same low notes sound.
  std::vector<const ScoreNote*> low;
  // Cuts start with the stretch's ends; note starts and ends are clamped into it.
  std::set<uint32_t> cuts{from, to};
  for (const ScoreNote& n : score.Notes)
    if (n.Channel != kPercussion && n.Pitch < kLowLimit && n.On < to && n.Off > from) {
      low.push_back(&n);
      cuts.insert(std::clamp(n.On, from, to));
      cuts.insert(std::clamp(n.Off, from, to));
    }
  double crowded = 0;
  // Between neighbouring cuts the set of low notes does not change, so each piece is judged once.
  for (auto it = cuts.begin(); std::next(it) != cuts.end(); ++it) {
    const uint32_t a = *it, b = *std::next(it);
    std::vector<int> pitches;
    for (const ScoreNote* n : low)
      if (n->On <= a && n->Off >= b) pitches.push_back(n->Pitch);
    bool close = false;
    for (size_t i = 0; i < pitches.size() && !close; ++i)
      for (size_t j = i + 1; j < pitches.size() && !close; ++j) {
        const int apart = std::abs(pitches[i] - pitches[j]);
        // Only 1 to 4 semitones apart counts; unisons and wider intervals do not.
        close = apart >= 1 && apart <= 4;
      }
    // Time is summed in seconds, so tempo changes weight the pieces.
    if (close) crowded += score.Seconds(b) - score.Seconds(a);
  }
  const double length = score.Seconds(to) - score.Seconds(from);
  // A stretch of no length gives 0.
  return length > 0 ? crowded / length : 0;
}

std::string RomanOf(const std::set<int>& pitchClasses, int tonic, bool minor) {
  struct Quality {
    std::vector<int> Tones;
    bool Lower;
    const char* Suffix;
  };
  // Major triad, minor triad (written lower case) and dominant seventh, each as semitones above
  // the root.
  static const Quality kQualities[] = {
      {{0, 4, 7}, false, ""}, {{0, 3, 7}, true, ""}, {{0, 4, 7, 10}, false, "7"}};
  // Numerals indexed by semitones above the tonic. The minor table names degrees from the minor
  // scale, so 3 semitones is "III".
  static const char* kMajor[] = {"I",   "bII", "II",  "bIII", "III",  "IV",
                                 "#IV", "V",   "bVI", "VI",   "bVII", "VII"};
  static const char* kMinor[] = {"I",   "bII", "II", "III", "#III", "IV",
                                 "#IV", "V",   "VI", "#VI", "VII",  "#VII"};
  // The smallest chord holding them all, on a root among them if one does.
  std::string best = "?";
  int bestScore = -1000;
  // Tries every root and quality whose tones hold all the given classes; an empty set leaves "?".
  for (int root = 0; root < 12; ++root) {
    for (const Quality& q : kQualities) {
      std::set<int> tones;
      for (int t : q.Tones) tones.insert(PitchClass(root + t));
      if (pitchClasses.empty() ||
          !std::includes(tones.begin(), tones.end(), pitchClasses.begin(), pitchClasses.end()))
        continue;
      // Ties go to a root of the key's own scale, and most to its dominant.
      static const std::set<int> kMajorScale{0, 2, 4, 5, 7, 9, 11},
          kMinorScale{0, 2, 3, 5, 7, 8, 10};
      const int degree = PitchClass(root - tonic);
      // Scores +10 when the root is itself given, minus the tone count (triads beat sevenths), +2
      // for a root in the key's scale, and +1 for the dominant. Example: {7,11,2} in C major: the
      // V triad scores 10-3+2+1 = 10 and V7 scores 9, so "V".
      const int score = (pitchClasses.count(root) ? 10 : 0) - int(tones.size()) +
                        ((minor ? kMinorScale : kMajorScale).count(degree) ? 2 : 0) +
                        (degree == 7 ? 1 : 0);
      // Strictly greater: on a tie the lower root and the earlier quality stay.
      if (score <= bestScore) continue;
      std::string name = (minor ? kMinor : kMajor)[PitchClass(root - tonic)];
      // For the minor quality, `I` and `V` are lowered by adding 32, so "bVI" becomes "bvi".
      if (q.Lower)
        std::transform(name.begin(), name.end(), name.begin(),
                       [](char c) { return c == 'I' || c == 'V' ? char(c + 32) : c; });
      best = name + q.Suffix;
      bestScore = score;
    }
  }
  return best;
}

FinalChord LastChord(const TuneScore& score) {
  FinalChord chord;
  // `last` is the latest start among pitched notes.
  uint32_t last = 0;
  for (const ScoreNote& n : score.Notes)
    if (n.Channel != kPercussion) last = std::max(last, n.On);
  const ScoreKey& key = score.KeyAt(last);
  for (int t : key.Minor ? std::vector<int>{0, 3, 7} : std::vector<int>{0, 4, 7})
    chord.Tonic.insert(PitchClass(key.Tonic + t));
  for (const ScoreNote& n : score.Notes)
    if (n.Channel != kPercussion && n.On <= last && n.Off > last) {
      chord.Sounding.insert(PitchClass(n.Pitch));
      if (!chord.Tonic.count(PitchClass(n.Pitch))) chord.Outside.push_back(n);
    }
  // The chord before it: the last other harmony of the chords, the bass and
  // the held chords.
  auto accompaniment = [](const ScoreNote& n) {
    return n.Channel == 1 || n.Channel == 2 || n.Channel == 4;
  };
  // The chords struck in a stretch of a chord's length (half a bar of four,
  // a bar of two or three): notes played a little late still count.
  const uint32_t stretch =
      uint32_t(score.Division * (score.BeatsPerBar == 4 ? 2 : score.BeatsPerBar));
  // A note starting up to `Division`/20 ticks (24 at 480) before a stretch counts in that stretch.
  const uint32_t early = uint32_t(score.Division / 20);
  auto struckIn = [&](uint32_t from) {
    std::set<int> classes;
    for (const ScoreNote& n : score.Notes)
      if (accompaniment(n) && n.On + early >= from && n.On + early < from + stretch)
        classes.insert(PitchClass(n.Pitch));
    return classes;
  };
  std::set<int> at;
  for (const ScoreNote& n : score.Notes)
    if (accompaniment(n) && n.On <= last && n.Off > last) at.insert(PitchClass(n.Pitch));
  uint32_t began = last;
  for (const ScoreNote& n : score.Notes)
    if (accompaniment(n) && n.On <= last && n.Off > last) began = std::min(began, n.On);
  std::set<int> before;
  // Starts from the grid line at or before `began` and steps back one stretch at a time. Example:
  // `began` 1900, stretch 960, so the first check is at 960. A stretch whose struck classes all
  // lie in `at`, or that is empty, is passed over. At tick 0 the search stops, leaving `before`
  // empty and "?".
  for (uint32_t from = (began + early) / stretch * stretch; from >= stretch && before.empty();) {
    from -= stretch;
    const std::set<int> classes = struckIn(from);
    if (!std::includes(at.begin(), at.end(), classes.begin(), classes.end())) before = classes;
  }
  // For example "V7 - I", with the chord before and the last chord named in the last key.
  chord.Cadence = RomanOf(before, key.Tonic, key.Minor) + " - " + RomanOf(at, key.Tonic, key.Minor);
  return chord;
}

}  // namespace durorave::tunes
