/*
 * Checks a score read back from a tune's file against rules of harmony and arrangement, working
 * from `score.Notes` by channel number (melody 0, chords 1, bass 2, held chords 4). The checkers
 * rely on the notes being sorted by start. Each reports places through `At`, which turns a tick
 * into a section, a bar and a beat rounded to the nearest quarter. `Sounding` and `SoundingAt` are
 * the shared queries: how long a pitch class sounds in the accompaniment, and which note a channel
 * holds at a moment. `PartsNearTheMelody` works on measured loudness per channel rather than on
 * the notes.
 */
#include "tune_rules.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace durorave::tunes {

namespace {

// Channels counted from 0; channel 3 is not counted as accompaniment here.
constexpr int kMelody = 0, kChords = 1, kBass = 2, kHeld = 4;

bool Accompaniment(const ScoreNote& n) {
  return n.Channel == kChords || n.Channel == kBass || n.Channel == kHeld;
}

RuleBreak At(const TuneScore& score, uint32_t tick, std::string what) {
  RuleBreak place{"", 0, 0, std::move(what)};
  const ScoreSection* section = nullptr;
  // Keeps the last section starting at or before the tick; `ReadScore` builds `Sections` from
  // sorted markers, so that is the latest one.
  for (const ScoreSection& s : score.Sections)
    if (s.From <= tick) section = &s;
  const uint32_t from = section ? section->From : 0;
  if (section) place.Section = section->Name;
  // A tick before the first section counts from 0. Example: `Division` 480, 4 beats a bar, section
  // `From` 960, tick 3000: beats 4.25, bar 2, beat 1.25.
  const double beats = double(tick - std::min(tick, from)) / score.Division;
  place.Bar = int(beats / score.BeatsPerBar) + 1;
  // The beat is rounded to the nearest quarter: (0.25+1)*4 = 5, rounded, then divided by 4, gives
  // 1.25.
  place.Beat = std::round((std::fmod(beats, score.BeatsPerBar) + 1) * 4) / 4;
  return place;
}

// How long, in ticks, a pitch class sounds in the accompaniment between two ticks.
uint32_t Sounding(const TuneScore& score, int pc, uint32_t from, uint32_t to) {
  std::vector<std::pair<uint32_t, uint32_t>> spans;
  for (const ScoreNote& n : score.Notes)
    if (Accompaniment(n) && PitchClass(n.Pitch) == pc && n.On < to && n.Off > from)
      spans.push_back({std::max(n.On, from), std::min(n.Off, to)});
  std::sort(spans.begin(), spans.end());
  uint32_t total = 0, reached = from;
  for (const auto& [a, b] : spans) {
    // Spans are swept in order and overlaps are counted once, so doubled parts do not add up.
    // Example: [0,100) and [50,150) give 100 + 50 = 150.
    const uint32_t start = std::max(a, reached);
    if (b > start) {
      total += b - start;
      reached = b;
    }
  }
  return total;
}

// The note of a channel sounding a little after a tick (the accompaniment
// plays some milliseconds late): the highest for the melody, the lowest for
// the bass; -1 if none.
int SoundingAt(const TuneScore& score, int channel, uint32_t tick) {
  // Probes an eighth of a beat after the tick (60 ticks at `Division` 480). Any channel other than
  // the melody takes its lowest note.
  const uint32_t probe = tick + uint32_t(score.Division / 8);
  int found = -1;
  for (const ScoreNote& n : score.Notes)
    if (n.Channel == channel && n.On <= probe && n.Off > probe &&
        (found < 0 || (channel == kMelody ? n.Pitch > found : n.Pitch < found)))
      found = n.Pitch;
  return found;
}

}  // namespace

std::string Describe(const RuleBreak& place) {
  std::ostringstream out;
  out << place.Section << " bar " << place.Bar << " beat " << place.Beat << ": " << place.What;
  return out.str();
}

std::vector<RuleBreak> HeldRubs(const TuneScore& score) {
  std::vector<RuleBreak> found;
  // `beat` is `Division` ticks; `half` is half a beat.
  const uint32_t beat = uint32_t(score.Division), half = beat / 2;
  std::vector<const ScoreNote*> melody;
  for (const ScoreNote& n : score.Notes)
    if (n.Channel == kMelody) melody.push_back(&n);
  for (size_t i = 0; i < melody.size(); ++i) {
    const ScoreNote& m = *melody[i];
    // A dotted eighth or more, played a little short of its written length.
    if (m.Off - m.On + 30 < beat * 3 / 4) continue;
    const ScoreNote* next = nullptr;
    // The next melody note is the first later one in sorted order starting no more than 30 ticks
    // before `m` ends.
    for (size_t j = i + 1; j < melody.size() && !next; ++j)
      if (melody[j]->On + 30 >= m.Off) next = melody[j];
    // "Resolves down a step" means the next note is 1 or 2 semitones lower.
    const bool fallsByStep = next && m.Pitch - next->Pitch >= 1 && m.Pitch - next->Pitch <= 2;
    // Step 1 is the class a semitone above and step 11 the class a semitone below, which covers
    // sevenths, ninths and their octaves.
    for (int step : {1, 11}) {
      const int pc = PitchClass(m.Pitch + step);
      // The rub must sound at least a quarter beat (`half/2`, 120 ticks at 480) while the melody
      // note lasts.
      if (Sounding(score, pc, m.On, m.Off) < half / 2) continue;
      // Prepared: held a beat or more before the rub began, or sounded in
      // the accompaniment in the beat before the melody took it, the rub not.
      uint32_t rubFrom = m.Off;
      // Finds the earliest moment, clipped to the melody's start, at which the rubbing class
      // sounds under the note; it stays `m.Off` if none does.
      for (const ScoreNote& n : score.Notes)
        if (Accompaniment(n) && PitchClass(n.Pitch) == pc && n.On < m.Off && n.Off > m.On)
          rubFrom = std::min(rubFrom, std::max(n.On, m.On));
      // The beat before the melody note, clamped at tick 0, and stopping 40 ticks short of its
      // start.
      const uint32_t before = m.On - std::min(m.On, beat), until = m.On - std::min(m.On, 40u);
      const bool prepared = rubFrom >= m.On + beat ||
                            (Sounding(score, PitchClass(m.Pitch), before, until) >= beat / 4 &&
                             Sounding(score, pc, before, until) < beat / 4);
      // A rub is excused only when it is both prepared and resolved by a falling step.
      if (prepared && fallsByStep) continue;
      std::ostringstream what;
      what << "the melody's " << m.Pitch << " against " << (step == 1 ? "a semitone above" : "")
           << (step == 11 ? "a semitone below" : "") << " (pitch class " << pc << ")";
      found.push_back(At(score, m.On, what.str()));
      // Reports at most one rub per melody note; the semitone above is checked first.
      break;
    }
  }
  return found;
}

std::vector<RuleBreak> ParallelsWithBass(const TuneScore& score) {
  std::vector<RuleBreak> found;
  // The distance between strong beats is 2 beats in a bar of four, otherwise one whole bar: 960 or
  // 1440 ticks at `Division` 480 for 4 or 3 beats.
  const uint32_t strong =
      uint32_t(score.Division * (score.BeatsPerBar == 4 ? 2 : score.BeatsPerBar));
  // The grid counts from tick 0, not from section starts, and begins at the second strong beat so
  // there is always one before.
  for (uint32_t tick = strong; tick < score.End; tick += strong) {
    const uint32_t before = tick - strong;
    const int m0 = SoundingAt(score, kMelody, before), m1 = SoundingAt(score, kMelody, tick);
    const int b0 = SoundingAt(score, kBass, before), b1 = SoundingAt(score, kBass, tick);
    // Skipped if any part is silent on either beat, or if either part repeats its note.
    if (m0 < 0 || m1 < 0 || b0 < 0 || b1 < 0 || m0 == m1 || b0 == b1) continue;
    const int interval = PitchClass(m1 - b1);
    // The interval class must match on both beats and be 0 (unisons and octaves) or 7 (fifths).
    // Example: 67/60 then 69/62 gives 7 and 7, so they are fifths.
    if (PitchClass(m0 - b0) != interval || (interval != 0 && interval != 7)) continue;
    found.push_back(At(score, tick,
                       std::string(interval == 0 ? "octaves" : "fifths") + " with the bass, " +
                           std::to_string(m0) + "/" + std::to_string(b0) + " to " +
                           std::to_string(m1) + "/" + std::to_string(b1)));
  }
  return found;
}

std::vector<RuleBreak> NotesAfterTheLastChord(const TuneScore& score) {
  std::vector<RuleBreak> found;
  const ScoreNote* root = nullptr;
  for (const ScoreNote& n : score.Notes)
    if (n.Channel == kBass && (!root || n.On >= root->On)) root = &n;
  if (!root) return found;
  const ScoreKey& key = score.KeyAt(root->On);
  // The tonic triad of the key in force at the root, as pitch classes.
  std::vector<int> chord{0, key.Minor ? 3 : 4, 7};
  for (int& t : chord) t = PitchClass(key.Tonic + t);
  for (const ScoreNote& n : score.Notes) {
    // Channel 9 (percussion) and notes ending by the time the root starts are ignored.
    if (n.Channel == 9 || n.Off <= root->On) continue;
    if (std::find(chord.begin(), chord.end(), PitchClass(n.Pitch)) != chord.end()) continue;
    // Counts only the time the note sounds from the later of its own start and the root's start.
    const uint32_t after = n.Off - std::max(n.On, root->On);
    // More than half a beat: more than 240 ticks at `Division` 480.
    if (2 * after > uint32_t(score.Division))
      found.push_back(At(score, std::max(n.On, root->On),
                         "channel " + std::to_string(n.Channel + 1) + " holds " +
                             std::to_string(n.Pitch) + " outside the last chord"));
  }
  return found;
}

std::vector<int> PartsNearTheMelody(const std::map<int, double>& channels, double margin) {
  std::vector<int> near;
  const auto melody = channels.find(kMelody);
  // Returns nothing when channel 0 is absent or its level is not finite, as for silence measured
  // as minus infinity.
  if (melody == channels.end() || !std::isfinite(melody->second)) return near;
  // Parts louder than the melody give a negative difference and are included. Example: melody -20,
  // part -23, margin 4: 3 < 4, so the part is near.
  for (const auto& [channel, lufs] : channels)
    if (channel != kMelody && std::isfinite(lufs) && melody->second - lufs < margin)
      near.push_back(channel);
  return near;
}

}  // namespace durorave::tunes
