#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "harmony.h"
#include "voice_loudness.h"

namespace durorave::tunes {

// How the chord instrument plays each chord, always below the melody.
enum class ChordStyle {
  Pad,       // held chords
  Arpeggio,  // broken chords in eighths, as on a zither or harp
  Pulse,     // a soft chord on every beat
  Waltz,     // chords on the beats after the first
  Alberti,   // low, middle, high, middle in eighths, as a keyboard player's left hand
};

enum class BassStyle {
  Held,       // the root for as long as the chord lasts
  RootFifth,  // the root, then the fifth
  Waltz,      // the root on the first beat of each bar
  Walking,    // quarters through the chord, stepping into the next root
};

// Percussion on channel 10, for the tunes whose style wants it.
enum class DrumStyle {
  None,
  TempleBlocks,  // a woodblock figure, as in a tea house band
  Triangle,      // a soft ring at the start of each phrase
};

// An instrument: General MIDI program (0-based), a shift in semitones from
// where the notes are written, and its touch (velocity). How loud it sounds
// is set by the mix, from how loud the program measures.
struct Voice {
  int Program = 0;
  int Transpose = 0;
  int Velocity = 80;
};

// How a tune begins, before the melody enters.
enum class IntroStyle {
  Vamp,     // the first pass's accompaniment on the home chord, then V7
  Sweep,    // the same, closed by a zither's run up the five-note scale
  Phrase,   // the melody's last four bars, as a singer's accompanist plays them
  Chorale,  // slow held chords, I IV I V7
};

// How a tune ends, after its melody's last note.
enum class EndingStyle {
  Fade,      // the home chord rolled once more below the held note, fading away
  Held,      // the home chord struck together and held, a shorter fade
  Arpeggio,  // the home chord broken upwards and left to ring
  Plagal,    // IV, then I, under the held home note
  Echo,      // the melody's last notes once more, an octave up and softly
};

// One time through a melody, with its instruments.
struct Section {
  std::string Melody;  // numbered notation
  Voice Lead;
  std::optional<Voice> Double = std::nullopt;   // plays the melody too, usually an octave away
  std::optional<Voice> Counter = std::nullopt;  // a countermelody of our own, below the melody
  Voice Chords;
  ChordStyle Accompaniment = ChordStyle::Pad;
  std::optional<Voice> Pad = std::nullopt;  // held chords under the chord instrument
  Voice Bass;
  BassStyle BassLine = BassStyle::Held;
  DrumStyle Drums = DrumStyle::None;
  bool RicherHarmony = false;  // minor chords, sevenths and secondary dominants
  bool Ornaments = false;      // passing notes fill the melody's thirds
  // Semitones from the tune's key: 5 (a fourth up) or -7 (a fifth down)
  // after a pass in the tune's key, whose home chord then turns into the
  // new key's dominant seventh.
  int KeyShift = 0;
  double Level = 0;  // LU above or below the tune's loudness
};

struct Tune {
  std::string FileName;  // "01.MID"
  std::string Title;
  std::string Source;
  int Tonic = 60;  // MIDI note of degree 1
  int BeatsPerBar = 4;
  int ChordBeats = 2;  // beats a chord lasts
  int Tempo = 80;      // beats a minute
  int Home = 0;        // the harmony's home note, in semitones above degree 1
  Mode Tonality = Mode::Major;
  IntroStyle Intro = IntroStyle::Vamp;
  std::optional<Voice> IntroVoice = std::nullopt;  // who plays a Phrase introduction
  EndingStyle Ending = EndingStyle::Fade;
  double Breath = 0.9;  // the tempo of a pass's last beat, against the tune's
  double Ritard = 0.4;  // how much the last two bars and the ending slow down
  std::vector<Section> Sections;
};

struct ArrangedTune {
  std::vector<uint8_t> File;  // a format 1 standard MIDI file
  double Seconds = 0;
};

// The channels of the arranged tunes, counted from 0.
enum Channel {
  kLeadChannel = 0,
  kChordChannel = 1,
  kBassChannel = 2,
  kSecondChannel = 3,  // the melody's double or the countermelody
  kPadChannel = 4,
  kDrumChannel = 9,
};

// The loudness, in LUFS at the game's gain with the default sound font,
// every tune is mixed to.
inline constexpr double kTuneLoudness = -23.0;
// The same with fluid-soundfont-gm, as the arranger predicts it.
inline constexpr double kOtherFontLoudness = -22.0;

// How a section's melody is harmonized.
HarmonyRules HarmonyRulesOf(const Tune& tune, const Section& section);

// Harmonizes the melodies, voices the chords below them, adds the tune's
// introduction and ending, and writes the tune with a track for each part;
// markers name the introduction, each time through the melody ("Pass 1",
// ...) and the ending, key signatures each key. Every part's channel volume
// is set, section by section, from the measured loudness of its instrument,
// so that the melody leads and each section reaches its level. The parts are
// played, not printed: each phrase rises and falls, the accompaniment sits
// a few milliseconds behind the melody, and the variation makes the small
// differences of every note's touch and timing.
ArrangedTune Arrange(const Tune& tune, uint32_t variation, const MeasuredFonts& fonts);

// The General MIDI programs and percussion keys the tunes play: what the
// fonts' data must hold.
std::set<int> ProgramsOf(const std::vector<Tune>& tunes);
std::set<int> DrumKeysOf(const std::vector<Tune>& tunes);

}  // namespace durorave::tunes
