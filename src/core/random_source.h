#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace durorave {

// The one generator behind the deal, the computer's choices and the random
// music: a 32-bit linear congruential state, so a seed always replays.
struct RandomSource {
  uint32_t State = 0;
  friend bool operator==(const RandomSource&, const RandomSource&) = default;
};

constexpr int64_t kMillisecondsPerDay = 24LL * 60 * 60 * 1000;

// A time of day given as a seed (`--seed MS`): whole milliseconds since
// midnight, 0 .. 86399999, and nothing else; nullopt otherwise.
std::optional<int64_t> ReadSeedMs(const std::string& text);
inline constexpr char kSeedRangeText[] = "--seed takes milliseconds since midnight, 0 to 86399999";

// msOfDay is the local time of day in milliseconds (0 .. 86399999).
void SeedRandom(RandomSource& source, int64_t msOfDay);

// A whole number from 0 to n - 1. n <= 0 still advances the state and gives 0.
int32_t Random(RandomSource& source, int32_t n);

}  // namespace durorave
