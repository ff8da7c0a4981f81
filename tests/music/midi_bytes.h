#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace durorave::test {

using Bytes = std::vector<uint8_t>;

inline Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

inline Bytes BigEndian32(uint32_t value) {
  return {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

// A chunk with its four-letter id and the length of what follows.
inline Bytes Chunk(const std::string& id, const Bytes& body) {
  return Join({Bytes(id.begin(), id.end()), BigEndian32(uint32_t(body.size())), body});
}

inline Bytes Header(int format, int tracks, int division) {
  return Chunk("MThd",
               {0, uint8_t(format), 0, uint8_t(tracks), uint8_t(division >> 8), uint8_t(division)});
}

inline const Bytes kEndOfTrack = {0x00, 0xFF, 0x2F, 0x00};

// A variable-length quantity.
inline Bytes Delta(uint32_t value) {
  Bytes bytes{uint8_t(value & 0x7F)};
  while (value >>= 7) bytes.insert(bytes.begin(), uint8_t(0x80 | (value & 0x7F)));
  return bytes;
}

// Format 1 at 480 ticks a beat: a tempo track (tempo in microseconds a beat)
// and a flute holding middle C for that many beats.
inline Bytes OneNoteTune(int beats, uint32_t tempo = 500000) {
  const Bytes tempoTrack =
      Join({{0x00, 0xFF, 0x51, 0x03, uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)},
            kEndOfTrack});
  const Bytes noteTrack =
      Join({{0x00, 0xC0, 73, 0x00, 0x90, 60, 80}, Delta(480u * beats), {0x80, 60, 0}, kEndOfTrack});
  return Join({Header(1, 2, 480), Chunk("MTrk", tempoTrack), Chunk("MTrk", noteTrack)});
}

}  // namespace durorave::test
