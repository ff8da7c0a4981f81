#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "core/real48.h"

namespace durorave {

// A length-prefixed string of at most 15 bytes (Big5 text in the record file).
struct ShortString15 {
  uint8_t Length = 0;
  std::array<char, 15> Chars{};

  // The stored bytes; a corrupt length above 15 reads as 15.
  std::string Bytes() const { return std::string(Chars.data(), Length > 15 ? 15 : Length); }
  // Keeps at most 15 bytes of Big5 text, never half a character; the bytes
  // past the new length stay as they were.
  void Assign(const std::string& bytes);
};

#pragma pack(push, 1)
// One 52-byte player record, laid out in memory exactly as in the record file.
struct PlayerRecord {
  ShortString15 Name;  // Big5 bytes
  int32_t Win = 0;
  int32_t Loss = 0;
  int32_t Spare = 0;
  Real48 WinRate;
  ShortString15 Password;
  std::array<uint8_t, 2> Padding{};
};
#pragma pack(pop)
static_assert(sizeof(PlayerRecord) == 52, "the record file holds 52-byte records");
static_assert(std::endian::native == std::endian::little,
              "records are copied to and from the file as they are");

// The registry: slots 1..9 are the ranking, slot 10 the current player.
// Element 0 is unused so that slot numbers index directly.
struct PlayerRegistry {
  std::array<PlayerRecord, 11> PlayerRecs{};
};

constexpr int kCurrentPlayerSlot = 10;

}  // namespace durorave
