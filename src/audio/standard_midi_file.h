#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace durorave {

// A file that does not hold a well-formed standard MIDI file.
class MidiFormatError : public std::runtime_error {
 public:
  explicit MidiFormatError(const std::string& text) : std::runtime_error(text) {}
};

struct MidiEvent {
  uint32_t Tick = 0;     // from the start of its track
  uint8_t Status = 0;    // 0x80..0xEF channel message, 0xF0/0xF7 system exclusive, 0xFF meta
  uint8_t MetaType = 0;  // meta events only
  std::vector<uint8_t> Data;
};

struct MidiTrack {
  std::vector<MidiEvent> Events;
};

struct MidiFile {
  int Format = 0;
  // Ticks per quarter note, or negative SMPTE frames per second in the high
  // byte with ticks per frame in the low byte, as in the header.
  int16_t Division = 0;
  std::vector<MidiTrack> Tracks;
};

// Reads a whole standard MIDI file: the header, exactly as many track chunks
// as it announces (other chunks are skipped), every event with running
// status, and an end-of-track event closing each track at its chunk's end.
MidiFile ParseStandardMidiFile(std::span<const uint8_t> bytes);

// Playing time from the start to the last end of track, through the tempo
// changes of every track (120 beats a minute until the first).
double DurationSeconds(const MidiFile& file);

}  // namespace durorave
