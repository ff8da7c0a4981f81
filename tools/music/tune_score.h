#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// What a tune's file holds, read back as a player would: its notes with
// their times, its sections and keys. The tests and durorave-tune-levels
// judge the tunes by it, from the bytes alone.
namespace durorave::tunes {

struct ScoreNote {
  int Channel;  // from 0
  uint32_t On, Off;
  double Start, End;  // seconds
  int Pitch;
  int Velocity;
};

struct ScoreSection {
  std::string Name;  // the marker: "Introduction", "Pass 1", ..., "Ending"
  uint32_t From, To;
};

struct ScoreKey {
  uint32_t Tick;
  int Tonic;  // pitch class of the key's home note
  bool Minor;
};

struct TuneScore {
  std::vector<ScoreNote> Notes;  // by start, then channel, then pitch
  std::vector<ScoreSection> Sections;
  std::vector<ScoreKey> Keys;
  std::vector<std::pair<uint32_t, double>> Tempi;  // tick, beats a minute
  int Division = 480;
  int BeatsPerBar = 4;
  uint32_t End = 0;

  double Seconds(uint32_t tick) const;
  double Bpm(uint32_t tick) const;
  const ScoreKey& KeyAt(uint32_t tick) const;
  // The sections whose name starts "Pass ".
  std::vector<ScoreSection> Passes() const;
};

// Throws MidiFormatError on a malformed file, std::invalid_argument on one
// without sections or keys.
TuneScore ReadScore(const std::vector<uint8_t>& midi);

// A pitch's class, 0 (C) to 11 (B), also for a negative interval.
int PitchClass(int value);

// The share of a stretch's time in which two notes below E3 (MIDI 52), one
// to four semitones apart, sound together: muddy low chords. Percussion is
// left out.
double LowCrowding(const TuneScore& score, uint32_t from, uint32_t to);

// The last chord: the notes sounding when the last pitched note starts.
struct FinalChord {
  std::set<int> Sounding;          // pitch classes
  std::set<int> Tonic;             // of the home chord in the last key
  std::vector<ScoreNote> Outside;  // sounding, but not in the home chord
  std::string Cadence;             // e.g. "V7 - I", "iv - i"
};
FinalChord LastChord(const TuneScore& score);

// The chords' roman numerals before and at the last chord, from the pitch
// classes of the chords and bass sounding at two times.
std::string RomanOf(const std::set<int>& pitchClasses, int tonic, bool minor);

}  // namespace durorave::tunes
