#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace durorave::tunes {

// How the chord instrument plays each chord.
enum class ChordStyle {
  Pad,       // held chords
  Arpeggio,  // broken chords in eighths, as on a zither or harp
  Pulse,     // a soft chord on every beat
  Waltz,     // chords on the beats after the first
};

enum class BassStyle {
  Held,       // the root for as long as the chord lasts
  RootFifth,  // the root, then the fifth
  Waltz,      // the root on the first beat of each bar
};

// Soft percussion on channel 10.
enum class DrumStyle { None, Gentle, Shaker, Woodblock, Brush, Waltz };

// An instrument: General MIDI program (0-based), a shift in semitones from
// where the notes are written, and how loud it plays.
struct Voice {
  int Program = 0;
  int Transpose = 0;
  int Velocity = 80;
};

// One time through a melody, with its instruments.
struct Section {
  std::string Melody;  // numbered notation
  Voice Lead;
  std::optional<Voice> Double;  // plays the melody too, usually an octave away
  Voice Chords;
  ChordStyle Accompaniment = ChordStyle::Pad;
  Voice Bass;
  BassStyle BassLine = BassStyle::Held;
  DrumStyle Drums = DrumStyle::None;
};

struct Tune {
  std::string FileName;  // "01.MID"
  std::string Title;
  std::string Source;
  int Tonic = 60;  // MIDI note of degree 1
  int BeatsPerBar = 4;
  int ChordBeats = 2;  // beats a chord lasts
  int Tempo = 80;      // beats a minute
  std::vector<Section> Sections;
};

struct ArrangedTune {
  std::vector<uint8_t> File;  // a format 1 standard MIDI file
  double Seconds = 0;
};

// Harmonizes the melodies, adds an introduction and an ending that slows
// down, and writes the tune with tracks for melody, second melody, chords,
// bass and drums; variation makes small differences in the loudness of notes.
ArrangedTune Arrange(const Tune& tune, uint32_t variation);

}  // namespace durorave::tunes
