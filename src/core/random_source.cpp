#include "core/random_source.h"

#include <exception>

namespace durorave {

void SeedRandom(RandomSource& source, int64_t msOfDay) {
  source.State = static_cast<uint32_t>(msOfDay);
}

int32_t Random(RandomSource& source, int32_t n) {
  source.State = source.State * 134775813u + 1u;
  if (n <= 0) return 0;
  return static_cast<int32_t>((static_cast<uint64_t>(source.State) * static_cast<uint32_t>(n)) >>
                              32);
}

std::optional<int64_t> ReadSeedMs(const std::string& text) {
  try {
    size_t used = 0;
    const long long ms = std::stoll(text, &used);
    if (used == text.size() && ms >= 0 && ms < kMillisecondsPerDay) return ms;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace durorave
