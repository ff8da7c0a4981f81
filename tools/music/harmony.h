#pragma once

#include <string>
#include <vector>

#include "numbered_notation.h"

namespace durorave::tunes {

enum class ChordQuality { Major, Minor, Dominant7 };

// The mode of a tune's harmony: major, or minor with the raised seventh
// leading home (a harmonic minor's V and V7).
enum class Mode { Major, Minor };

// A chord, its root in semitones above the home note of the harmony.
struct Chord {
  int Root = 0;
  ChordQuality Quality = ChordQuality::Major;

  bool operator==(const Chord&) const = default;
  // Its pitch classes, in semitones above the home note, root first.
  std::vector<int> Tones() const;
};

// One chord of a harmonized melody.
struct HarmonyStep {
  int Start = 0;  // ticks from the melody's first bar line
  int Length = 0;
  Chord Harmony;
  int Key = 0;  // the key it belongs to: semitones above the home note
};

struct HarmonyRules {
  int BeatsPerBar = 4;
  int ChordBeats = 2;  // a chord for every so many beats
  // The home note, in semitones above the notation's degree 1: 7 for a
  // tune in the zhi mode, which rests on its fifth degree.
  int Home = 0;
  // Prefers the minor chords, sevenths and the dominant of the dominant,
  // for a second time through a melody.
  bool Richer = false;
  Mode Tonality = Mode::Major;
};

// The chord a tune comes home to: I, or i in a minor tune.
Chord TonicChord(Mode mode);

// Chooses a chord for every ChordBeats beats of a melody written with
// degree 1 on `tonic`: the chords that hold its notes best, weighing long
// notes and strong beats most, joined by the progressions of the mode's
// harmony; the home note on a strong beat is never taken as the seventh of
// the dominant of the dominant. A phrase that comes to rest on the home note ends dominant to
// tonic; the melody's last note gets the tonic and the chord before it the
// dominant or dominant seventh. A phrase that raises the fourth degree and
// comes to rest on the fifth is harmonized in the key of the dominant from
// its first raised fourth (in a major tune).
std::vector<HarmonyStep> Harmonize(const Melody& melody, int tonic, const HarmonyRules& rules);

// "G7", "Em", "D": the chord's name, the home note being `home` (a MIDI note).
std::string ChordName(const Chord& chord, int home);
// "V7", "ii", "I": the chord's degree in the key `key` semitones above home
// ("i", "VII", "iv" ... in a minor tune).
std::string RomanNumeral(const Chord& chord, int key, Mode mode = Mode::Major);

}  // namespace durorave::tunes
