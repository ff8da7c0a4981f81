#include "core/random_source.h"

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

}  // namespace durorave
