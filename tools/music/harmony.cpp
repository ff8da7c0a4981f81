#include "harmony.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace durorave::tunes {

namespace {

constexpr int kBeat = kTicksPerBeat;

int PitchClass(int value) { return ((value % 12) + 12) % 12; }

// What a chord does in a key. In a minor key the same places hold i, VII,
// III, iv, V, V7, VI and the dominant of the dominant.
enum Function { kI, kII, kIII, kIV, kV, kV7, kVI, kVofV, kOther };

struct Candidate {
  int Degree;
  ChordQuality Quality;
};

// The chords each mode offers, as degree and quality, in Function order.
const std::array<Candidate, 8> kMajorChords = {{
    {0, ChordQuality::Major},
    {2, ChordQuality::Minor},
    {4, ChordQuality::Minor},
    {5, ChordQuality::Major},
    {7, ChordQuality::Major},
    {7, ChordQuality::Dominant7},
    {9, ChordQuality::Minor},
    {2, ChordQuality::Dominant7},
}};
const std::array<Candidate, 8> kMinorChords = {{
    {0, ChordQuality::Minor},
    {10, ChordQuality::Major},
    {3, ChordQuality::Major},
    {5, ChordQuality::Minor},
    {7, ChordQuality::Major},
    {7, ChordQuality::Dominant7},
    {8, ChordQuality::Major},
    {2, ChordQuality::Dominant7},
}};

const std::array<Candidate, 8>& ChordsOf(Mode mode) {
  return mode == Mode::Minor ? kMinorChords : kMajorChords;
}

Function FunctionIn(const Chord& chord, int key, Mode mode) {
  const int degree = PitchClass(chord.Root - key);
  const auto& chords = ChordsOf(mode);
  for (size_t f = 0; f < chords.size(); ++f)
    if (chords[f].Degree == degree && chords[f].Quality == chord.Quality) return Function(f);
  return kOther;
}

double Preference(Function f, bool richer, Mode mode) {
  static constexpr double kPlain[] = {0.3, 0.0, -0.4, 0.15, 0.15, -0.15, 0.05, -0.6, -1};
  static constexpr double kRicher[] = {0.05, 0.15, -0.2, 0.1, 0.05, 0.0, 0.2, -0.2, -1};
  //                                      i    VII   III   iv    V     V7    VI   V/V
  static constexpr double kMinorPlain[] = {0.3, 0.0, 0.05, 0.15, 0.15, -0.1, 0.05, -0.6, -1};
  static constexpr double kMinorRicher[] = {0.1, 0.1, 0.15, 0.15, 0.05, 0.05, 0.2, -0.2, -1};
  if (mode == Mode::Minor) return (richer ? kMinorRicher : kMinorPlain)[f];
  return (richer ? kRicher : kPlain)[f];
}

// How well one chord leads to the next, both read in the key of the second.
double Progression(Function from, Function to, Mode mode) {
  if (from == kOther || to == kOther) return 0;
  static constexpr double kMajor[8][8] = {
      //  I     ii    iii   IV    V     V7    vi    V/V
      {0.0, 0.05, 0.0, 0.1, 0.0, 0.05, 0.1, 0.0},      // I
      {-0.2, 0.0, 0.0, 0.0, 0.35, 0.4, 0.0, 0.1},      // ii
      {-0.1, 0.1, 0.0, 0.2, -0.2, -0.2, 0.3, 0.0},     // iii
      {0.2, 0.2, 0.0, 0.0, 0.3, 0.3, -0.1, 0.1},       // IV
      {0.35, -0.5, -0.3, -0.6, 0.0, 0.1, 0.2, -0.3},   // V
      {0.45, -0.7, -0.7, -0.7, -0.5, 0.0, 0.2, -0.7},  // V7
      {0.0, 0.3, -0.1, 0.3, 0.1, 0.1, 0.0, 0.1},       // vi
      {-0.5, -1.0, -1.0, -1.0, 0.6, 0.6, -1.0, 0.0},   // V/V
  };
  static constexpr double kMinor[8][8] = {
      //  i     VII   III   iv    V     V7    VI    V/V
      {0.0, 0.2, 0.15, 0.15, 0.1, 0.1, 0.15, 0.0},    // i
      {0.1, 0.0, 0.35, -0.1, 0.0, -0.1, 0.0, -0.3},   // VII
      {0.0, 0.1, 0.0, 0.2, -0.1, -0.1, 0.25, 0.0},    // III
      {0.15, 0.0, -0.1, 0.0, 0.35, 0.35, 0.0, 0.1},   // iv
      {0.4, -0.3, -0.3, -0.5, 0.0, 0.1, 0.25, -0.3},  // V
      {0.5, -0.7, -0.7, -0.7, -0.5, 0.0, 0.3, -0.7},  // V7
      {0.0, 0.1, 0.0, 0.2, 0.3, 0.3, 0.0, 0.1},       // VI
      {-0.5, -1.0, -1.0, -1.0, 0.6, 0.6, -1.0, 0.0},  // V/V
  };
  return (mode == Mode::Minor ? kMinor : kMajor)[from][to];
}

bool Contains(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// Sixths, sevenths and ninths that sound well over a chord, above its root.
std::vector<int> Colours(ChordQuality quality) {
  return quality == ChordQuality::Minor ? std::vector<int>{10, 2} : std::vector<int>{2, 9};
}

constexpr double kImpossible = -1e9;
// What a held melody note a semitone from a chord tone costs, a beat of it.
constexpr double kRub = 2.0;

}  // namespace

Chord TonicChord(Mode mode) {
  return {0, mode == Mode::Minor ? ChordQuality::Minor : ChordQuality::Major};
}

std::vector<int> Chord::Tones() const {
  switch (Quality) {
    case ChordQuality::Major:
      return {PitchClass(Root), PitchClass(Root + 4), PitchClass(Root + 7)};
    case ChordQuality::Minor:
      return {PitchClass(Root), PitchClass(Root + 3), PitchClass(Root + 7)};
    case ChordQuality::Dominant7:
      return {PitchClass(Root), PitchClass(Root + 4), PitchClass(Root + 7), PitchClass(Root + 10)};
  }
  return {};
}

std::vector<HarmonyStep> Harmonize(const Melody& melody, int tonic, const HarmonyRules& rules) {
  const int barTicks = rules.BeatsPerBar * kBeat;
  const int chordTicks = rules.ChordBeats * kBeat;
  const int total = melody.Bars * barTicks;
  if (chordTicks <= 0 || total % chordTicks != 0)
    throw std::invalid_argument("chords do not divide the bars");
  const int count = total / chordTicks;
  const int home = tonic + rules.Home;
  std::vector<MelodyNote> notes;
  for (const MelodyNote& n : melody.Notes)
    if (n.Start >= 0) notes.push_back(n);
  if (notes.empty()) throw std::invalid_argument("a melody without notes");
  auto slotOf = [&](const MelodyNote& n) {
    return std::min(count - 1, (n.Start + chordTicks - 1) / chordTicks);
  };

  // Where phrases come to rest, and in which key.
  std::vector<int> key(size_t(count), 0);
  std::vector<double> tonicBonus(size_t(count), 0), dominantBonus(size_t(count), 0),
      halfCadenceBonus(size_t(count), 0);
  // A note rests a phrase when it lasts three beats or a bar, or two beats
  // before a rest, at the end, or up to the end of an even bar.
  auto rests = [&](size_t i) {
    const MelodyNote& n = notes[i];
    if (n.Length < 2 * kBeat || n.Start % chordTicks != 0) return false;
    if (n.Length >= 3 * kBeat || n.Length >= barTicks) return true;
    const int end = n.Start + n.Length;
    if (i + 1 == notes.size() || notes[i + 1].Start > end) return true;
    return end % (2 * barTicks) == 0;
  };
  int phraseStart = 0;
  for (size_t i = 0; i < notes.size(); ++i) {
    const MelodyNote& n = notes[i];
    if (!rests(i)) continue;
    const int slot = n.Start / chordTicks;
    const int pc = PitchClass(n.Pitch - home);
    int cadenceKey = -1;
    if (pc == 0) cadenceKey = 0;
    if (pc == 7 && rules.Tonality == Mode::Major) {
      // A raised fourth since the last rest turns the phrase towards the dominant.
      for (const MelodyNote& m : notes) {
        if (m.Start < phraseStart || m.Start >= n.Start || PitchClass(m.Pitch - home) != 6)
          continue;
        for (int s = m.Start / chordTicks; s <= slot; ++s) key[size_t(s)] = 7;
        cadenceKey = 7;
        break;
      }
    }
    // Resting on the fifth at the end of four bars is a half cadence: on the dominant.
    if (cadenceKey < 0 && pc == 7 && (n.Start + n.Length) % (4 * barTicks) == 0)
      halfCadenceBonus[size_t(slot)] = 1.0;
    if (cadenceKey >= 0) {
      for (int s = slot; s < count && s * chordTicks < n.Start + n.Length; ++s)
        tonicBonus[size_t(s)] = s == slot ? 2.0 : 1.0;
      if (slot > 0) dominantBonus[size_t(slot - 1)] = 2.5;
    }
    phraseStart = n.Start + n.Length;
  }
  // The fourth bar of every four closes a phrase: on the home note it rests
  // on the home chord, even in passing notes.
  for (const MelodyNote& n : notes)
    if (n.Start % (4 * barTicks) == 3 * barTicks && PitchClass(n.Pitch - home) == 0) {
      const int slot = n.Start / chordTicks;
      tonicBonus[size_t(slot)] = std::max(tonicBonus[size_t(slot)], 1.0);
    }
  const MelodyNote& last = *std::max_element(
      notes.begin(), notes.end(), [](const auto& a, const auto& b) { return a.Start < b.Start; });
  const int finalSlot = slotOf(last);

  // Every chord's fit to every stretch of the melody, then the best path.
  const auto& candidates = ChordsOf(rules.Tonality);
  const size_t kinds = candidates.size();
  std::vector<std::vector<double>> best(size_t(count), std::vector<double>(kinds, kImpossible));
  std::vector<std::vector<int>> from(size_t(count), std::vector<int>(kinds, -1));
  auto chordAt = [&](int slot, size_t c) {
    return Chord{PitchClass(key[size_t(slot)] + candidates[c].Degree), candidates[c].Quality};
  };
  for (int k = 0; k < count; ++k) {
    const int slotStart = k * chordTicks, slotEnd = slotStart + chordTicks;
    const int K = key[size_t(k)];
    for (size_t c = 0; c < kinds; ++c) {
      const Chord chord = chordAt(k, c);
      const Function f = FunctionIn(chord, K, rules.Tonality);
      if (k >= finalSlot && !(f == kI && K == 0)) continue;
      if (k == finalSlot - 1 && !((f == kV || f == kV7) && K == 0)) continue;
      double score = Preference(f, rules.Richer, rules.Tonality);
      const std::vector<int> tones = chord.Tones();
      const std::vector<int> colours = Colours(chord.Quality);
      for (const MelodyNote& n : notes) {
        const int overlap = std::min(slotEnd, n.Start + n.Length) - std::max(slotStart, n.Start);
        if (overlap <= 0) continue;
        double w = double(overlap) / kBeat;
        if (n.Start == slotStart) {
          w *= 1.5;
        } else if (n.Start < slotStart) {
          w *= 0.6;
        } else if (n.Start % kBeat != 0) {
          w *= 0.6;
        }
        const int pc = PitchClass(n.Pitch - home);
        const bool strong = n.Start >= slotStart && n.Start % kBeat == 0;
        // The dominant of the dominant's seventh is the home note: on a strong
        // beat it is the home chord's, not a seventh waiting to fall.
        const bool seventh = f == kVofV && pc == tones[3];
        if (Contains(tones, pc) && !(seventh && strong)) {
          score += w;
        } else if (Contains(colours, PitchClass(pc - chord.Root)) &&
                   !(PitchClass(pc - chord.Root) == 2 && n.Start == slotStart &&
                     overlap >= kBeat)) {
          // A sixth or ninth colours a chord; a ninth held on its first beat
          // stands for a chord of its own.
          score += 0.2 * w;
        } else {
          score -= 0.9 * w;
          if (n.Start == slotStart && overlap >= kBeat) score -= 0.4;
        }
      }
      // A held note a semitone from a chord tone rubs; only a suspension,
      // come with the chord, prepared by the chord before and falling a
      // step, may.
      std::vector<std::pair<int, double>> suspensions;  // pitch class, what it costs
      for (size_t i = 0; i < notes.size(); ++i) {
        const MelodyNote& n = notes[i];
        const int overlap = std::min(slotEnd, n.Start + n.Length) - std::max(slotStart, n.Start);
        if (n.Length < kBeat || 2 * overlap < kBeat) continue;
        const int pc = PitchClass(n.Pitch - home);
        if (!Contains(tones, PitchClass(pc + 1)) && !Contains(tones, PitchClass(pc - 1))) continue;
        const double cost = kRub * double(overlap) / kBeat;
        score -= cost;
        const int fall = i + 1 < notes.size() ? n.Pitch - notes[i + 1].Pitch : 0;
        if ((fall == 1 || fall == 2) && n.Start <= slotStart) suspensions.push_back({pc, cost});
      }
      if (f == kI) score += tonicBonus[size_t(k)];
      if (f == kV || f == kV7) score += dominantBonus[size_t(k)];
      if (f == kV && PitchClass(key[size_t(k)]) == 0) score += halfCadenceBonus[size_t(k)];
      if (k == 0) {
        best[0][c] = score + (f == kI ? 1.0 : 0);
        continue;
      }
      for (size_t p = 0; p < kinds; ++p) {
        if (best[size_t(k - 1)][p] <= kImpossible / 2) continue;
        const Chord previous = chordAt(k - 1, p);
        double step = Progression(FunctionIn(previous, K, rules.Tonality), f, rules.Tonality);
        for (const auto& [pc, cost] : suspensions)
          if (Contains(previous.Tones(), pc)) step += cost;
        // Chords change on the bar more readily than within it.
        if (!(previous == chord) && slotStart % barTicks != 0) step -= 0.2;
        const double total = best[size_t(k - 1)][p] + score + step;
        if (total > best[size_t(k)][c]) {
          best[size_t(k)][c] = total;
          from[size_t(k)][c] = int(p);
        }
      }
    }
  }
  std::vector<HarmonyStep> steps(static_cast<size_t>(count));
  int c = int(std::max_element(best.back().begin(), best.back().end()) - best.back().begin());
  for (int k = count - 1; k >= 0; --k) {
    steps[size_t(k)] = {k * chordTicks, chordTicks, chordAt(k, size_t(c)), key[size_t(k)]};
    c = from[size_t(k)][size_t(c)];
  }
  return steps;
}

std::string ChordName(const Chord& chord, int home) {
  static const char* kSharps[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  static const char* kFlats[] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
  const int homeClass = PitchClass(home);
  const bool flats = homeClass == 5 || homeClass == 10 || homeClass == 3 || homeClass == 8 ||
                     homeClass == 1 || homeClass == 6;
  std::string name = (flats ? kFlats : kSharps)[PitchClass(home + chord.Root)];
  if (chord.Quality == ChordQuality::Minor) name += "m";
  if (chord.Quality == ChordQuality::Dominant7) name += "7";
  return name;
}

std::string RomanNumeral(const Chord& chord, int key, Mode mode) {
  static const char* kNames[] = {"I", "ii", "iii", "IV", "V", "V7", "vi", "V7/V", "?"};
  static const char* kMinorNames[] = {"i", "VII", "III", "iv", "V", "V7", "VI", "V7/V", "?"};
  return (mode == Mode::Minor ? kMinorNames : kNames)[FunctionIn(chord, key, mode)];
}

}  // namespace durorave::tunes
