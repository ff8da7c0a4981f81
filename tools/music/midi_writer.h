#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace durorave::tunes {

// The events of one track of a standard MIDI file, added in any order at
// absolute ticks and written sorted.
class MidiTrackBuilder {
 public:
  void Meta(uint32_t tick, uint8_t type, const std::vector<uint8_t>& data);
  void Text(uint32_t tick, uint8_t type, const std::string& text);
  void Program(uint32_t tick, int channel, int program);
  void Controller(uint32_t tick, int channel, int controller, int value);
  void Note(uint32_t tick, uint32_t length, int channel, int pitch, int velocity);

  // The track chunk, closed by an end of track at endTick (or after the
  // last event, if that is later).
  std::vector<uint8_t> Chunk(uint32_t endTick) const;

 private:
  struct Event {
    uint32_t Tick;
    int Order;  // at one tick: meta, then controls, then note-offs, then note-ons
    size_t Sequence;
    std::vector<uint8_t> Bytes;
  };
  void Add(uint32_t tick, int order, std::vector<uint8_t> bytes);

  std::vector<Event> events_;
};

// A format 1 file of these tracks, division ticks a quarter note.
std::vector<uint8_t> StandardMidiFile(int division,
                                      const std::vector<std::vector<uint8_t>>& chunks);

}  // namespace durorave::tunes
