#pragma once

#include <cstdint>

namespace durorave {

// The time of day that seeds the random source at every match start.
class Clock {
 public:
  virtual ~Clock() = default;
  // Local time of day in milliseconds since midnight.
  virtual int64_t TimeOfDayMs() = 0;
};

}  // namespace durorave
