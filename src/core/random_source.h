#pragma once

#include <cstdint>

namespace durorave {

// The one generator behind the deal, the computer's choices and the random
// music: a 32-bit linear congruential state, so a seed always replays.
struct RandomSource {
  uint32_t State = 0;
  friend bool operator==(const RandomSource&, const RandomSource&) = default;
};

constexpr int64_t kMillisecondsPerDay = 24LL * 60 * 60 * 1000;

// msOfDay is the local time of day in milliseconds (0 .. 86399999).
void SeedRandom(RandomSource& source, int64_t msOfDay);

// A whole number from 0 to n - 1. n <= 0 still advances the state and gives 0.
int32_t Random(RandomSource& source, int32_t n);

}  // namespace durorave
