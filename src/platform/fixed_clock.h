#pragma once

#include "platform/clock.h"

namespace durorave {

// A clock that always reports the same time of day, so every match replays.
class FixedClock : public Clock {
 public:
  explicit FixedClock(int64_t msOfDay = 0) : msOfDay_(msOfDay) {}
  int64_t TimeOfDayMs() override { return msOfDay_; }

 private:
  int64_t msOfDay_;
};

}  // namespace durorave
