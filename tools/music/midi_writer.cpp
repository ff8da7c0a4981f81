#include "midi_writer.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace durorave::tunes {

namespace {

void AppendQuantity(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = value & 0x7F;
    value >>= 7;
  } while (value);
  while (n > 1) out.push_back(0x80 | groups[--n]);
  out.push_back(groups[0]);
}

void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(uint8_t(value >> (8 * i)));
}

uint8_t DataByte(int value) {
  if (value < 0 || value > 127) throw std::out_of_range("MIDI data byte out of range");
  return uint8_t(value);
}

}  // namespace

void MidiTrackBuilder::Add(uint32_t tick, int order, std::vector<uint8_t> bytes) {
  events_.push_back({tick, order, events_.size(), std::move(bytes)});
}

void MidiTrackBuilder::Meta(uint32_t tick, uint8_t type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> bytes{0xFF, type};
  AppendQuantity(bytes, uint32_t(data.size()));
  bytes.insert(bytes.end(), data.begin(), data.end());
  Add(tick, 0, std::move(bytes));
}

void MidiTrackBuilder::Text(uint32_t tick, uint8_t type, const std::string& text) {
  Meta(tick, type, std::vector<uint8_t>(text.begin(), text.end()));
}

void MidiTrackBuilder::Program(uint32_t tick, int channel, int program) {
  Add(tick, 1, {uint8_t(0xC0 | channel), DataByte(program)});
}

void MidiTrackBuilder::Controller(uint32_t tick, int channel, int controller, int value) {
  Add(tick, 1, {uint8_t(0xB0 | channel), DataByte(controller), DataByte(value)});
}

void MidiTrackBuilder::Note(uint32_t tick, uint32_t length, int channel, int pitch, int velocity) {
  Add(tick, 3, {uint8_t(0x90 | channel), DataByte(pitch), DataByte(std::clamp(velocity, 1, 127))});
  Add(tick + length, 2, {uint8_t(0x80 | channel), DataByte(pitch), 0});
}

std::vector<uint8_t> MidiTrackBuilder::Chunk(uint32_t endTick) const {
  std::vector<Event> sorted = events_;
  std::sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    if (a.Tick != b.Tick) return a.Tick < b.Tick;
    if (a.Order != b.Order) return a.Order < b.Order;
    return a.Sequence < b.Sequence;
  });
  std::vector<uint8_t> body;
  uint32_t tick = 0;
  // A key struck again while it sounds is one note to the synthesizer, which
  // ends at the first note-off: only the last note-off of overlapping notes
  // of a key is written.
  std::map<std::pair<int, int>, int> sounding;
  for (const Event& e : sorted) {
    const int kind = e.Bytes[0] & 0xF0;
    if (kind == 0x90 || kind == 0x80) {
      int& count = sounding[{e.Bytes[0] & 0x0F, e.Bytes[1]}];
      if (kind == 0x90)
        ++count;
      else if (--count > 0)
        continue;
    }
    AppendQuantity(body, e.Tick - tick);
    body.insert(body.end(), e.Bytes.begin(), e.Bytes.end());
    tick = e.Tick;
  }
  AppendQuantity(body, std::max(endTick, tick) - tick);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
  AppendBigEndian(chunk, uint32_t(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

std::vector<uint8_t> StandardMidiFile(int division,
                                      const std::vector<std::vector<uint8_t>>& chunks) {
  std::vector<uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  AppendBigEndian(file, uint32_t(chunks.size()), 2);
  AppendBigEndian(file, uint32_t(division), 2);
  for (const auto& chunk : chunks) file.insert(file.end(), chunk.begin(), chunk.end());
  return file;
}

}  // namespace durorave::tunes
