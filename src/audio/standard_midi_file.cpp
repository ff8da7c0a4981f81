#include "audio/standard_midi_file.h"

#include <algorithm>
#include <map>

namespace durorave {

namespace {

class Reader {
 public:
  Reader(std::span<const uint8_t> bytes, std::string what)
      : bytes_(bytes), what_(std::move(what)) {}

  bool AtEnd() const { return pos_ == bytes_.size(); }
  size_t Left() const { return bytes_.size() - pos_; }

  uint8_t Byte() {
    Need(1);
    return bytes_[pos_++];
  }
  uint8_t Peek() {
    Need(1);
    return bytes_[pos_];
  }
  uint32_t BigEndian(int n) {
    uint32_t value = 0;
    for (int i = 0; i < n; ++i) value = (value << 8) | Byte();
    return value;
  }
  // A variable-length quantity: at most four bytes, seven bits each.
  uint32_t Quantity() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const uint8_t b = Byte();
      value = (value << 7) | (b & 0x7F);
      if ((b & 0x80) == 0) return value;
    }
    Fail("a variable-length number longer than four bytes");
  }
  std::span<const uint8_t> Take(size_t n) {
    Need(n);
    auto part = bytes_.subspan(pos_, n);
    pos_ += n;
    return part;
  }
  [[noreturn]] void Fail(const std::string& problem) const {
    throw MidiFormatError(what_ + ": " + problem);
  }

 private:
  void Need(size_t n) const {
    if (Left() < n) Fail("ends too early");
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  std::string what_;
};

// Data bytes that follow a channel status byte.
int ChannelDataLength(uint8_t status) {
  const uint8_t kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

MidiTrack ParseTrack(std::span<const uint8_t> chunk, int number) {
  Reader in(chunk, "track " + std::to_string(number));
  MidiTrack track;
  uint32_t tick = 0;
  uint8_t running = 0;
  bool ended = false;
  while (!in.AtEnd()) {
    if (ended) in.Fail("events after the end of track");
    tick += in.Quantity();
    MidiEvent event;
    event.Tick = tick;
    uint8_t status = in.Peek();
    if (status & 0x80) {
      in.Byte();
    } else if (running == 0) {
      in.Fail("a data byte without a status");
    } else {
      status = running;
    }
    event.Status = status;
    if (status == 0xFF) {
      event.MetaType = in.Byte();
      if (event.MetaType & 0x80) in.Fail("a meta event of a type above 127");
      const auto data = in.Take(in.Quantity());
      event.Data.assign(data.begin(), data.end());
      running = 0;
      if (event.MetaType == 0x2F) {
        if (!event.Data.empty()) in.Fail("an end of track with data");
        ended = true;
      }
      if (event.MetaType == 0x51 && event.Data.size() != 3)
        in.Fail("a tempo that is not three bytes");
    } else if (status == 0xF0 || status == 0xF7) {
      const auto data = in.Take(in.Quantity());
      event.Data.assign(data.begin(), data.end());
      running = 0;
    } else if (status >= 0xF0) {
      in.Fail("a system message that a file cannot hold");
    } else {
      for (int i = 0; i < ChannelDataLength(status); ++i) {
        const uint8_t b = in.Byte();
        if (b & 0x80) in.Fail("a channel message cut short");
        event.Data.push_back(b);
      }
      running = status;
    }
    track.Events.push_back(std::move(event));
  }
  if (!ended) in.Fail("no end of track");
  return track;
}

}  // namespace

MidiFile ParseStandardMidiFile(std::span<const uint8_t> bytes) {
  Reader in(bytes, "MIDI file");
  const auto id = in.Take(4);
  if (!std::equal(id.begin(), id.end(), "MThd")) in.Fail("no MThd header");
  const uint32_t headerLength = in.BigEndian(4);
  if (headerLength < 6) in.Fail("a header shorter than six bytes");
  const auto header = in.Take(headerLength);
  MidiFile file;
  file.Format = header[0] << 8 | header[1];
  const int trackCount = header[2] << 8 | header[3];
  file.Division = static_cast<int16_t>(header[4] << 8 | header[5]);
  if (file.Format > 2) in.Fail("an unknown format " + std::to_string(file.Format));
  if (trackCount == 0) in.Fail("no tracks");
  if (file.Format == 0 && trackCount != 1) in.Fail("format 0 with more than one track");
  if (file.Division == 0) in.Fail("a time division of zero");
  while (static_cast<int>(file.Tracks.size()) < trackCount) {
    if (in.AtEnd()) in.Fail("fewer tracks than the header announces");
    const auto chunkId = in.Take(4);
    const uint32_t length = in.BigEndian(4);
    if (length > in.Left()) in.Fail("a chunk longer than the file");
    const auto chunk = in.Take(length);
    if (std::equal(chunkId.begin(), chunkId.end(), "MTrk"))
      file.Tracks.push_back(ParseTrack(chunk, static_cast<int>(file.Tracks.size()) + 1));
  }
  return file;
}

double DurationSeconds(const MidiFile& file) {
  uint32_t end = 0;
  std::map<uint32_t, uint32_t> tempo;  // tick -> microseconds per quarter note
  for (const MidiTrack& track : file.Tracks) {
    if (!track.Events.empty()) end = std::max(end, track.Events.back().Tick);
    for (const MidiEvent& e : track.Events)
      if (e.Status == 0xFF && e.MetaType == 0x51)
        tempo[e.Tick] = static_cast<uint32_t>(e.Data[0] << 16 | e.Data[1] << 8 | e.Data[2]);
  }
  if (file.Division < 0) {
    const int framesPerSecond = -(file.Division >> 8);
    const int ticksPerFrame = file.Division & 0xFF;
    return static_cast<double>(end) / (framesPerSecond * ticksPerFrame);
  }
  double seconds = 0;
  uint32_t tick = 0;
  uint32_t usPerQuarter = 500000;
  for (const auto& [at, value] : tempo) {
    if (at >= end) break;
    seconds += static_cast<double>(at - tick) * usPerQuarter / 1e6 / file.Division;
    tick = at;
    usPerQuarter = value;
  }
  return seconds + static_cast<double>(end - tick) * usPerQuarter / 1e6 / file.Division;
}

}  // namespace durorave
