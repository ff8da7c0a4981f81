#pragma once

#include <string_view>
#include <vector>

namespace durorave::tunes {

inline constexpr int kTicksPerBeat = 480;

struct MelodyNote {
  int Start;  // ticks from the first full bar; negative in a pickup
  int Length;
  int Pitch;  // MIDI note number

  bool operator==(const MelodyNote&) const = default;
};

struct Melody {
  std::vector<MelodyNote> Notes;
  int Bars = 0;         // full bars
  int PickupTicks = 0;  // length of the pickup before the first bar line
};

// Reads a melody in numbered notation, one beat a quarter note:
//   1 .. 7   the degrees of the major scale on `tonic` (a MIDI note number);
//            0 is a rest; # or b before a digit raises or lowers it
//   ' ,      after a digit: an octave up or down (repeatable)
//   _        halves the length (repeatable); . after it adds half again
//   -        holds the note before for one more beat
//   |        a bar line; every bar must hold exactly beatsPerBar beats.
//            A text opens with a bar line unless it starts with a pickup;
//            || is one bar line.
// Throws std::invalid_argument naming the bar that is wrong.
Melody ParseNumberedNotation(std::string_view text, int tonic, int beatsPerBar);

}  // namespace durorave::tunes
