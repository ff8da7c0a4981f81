#pragma once

#include "platform/clock.h"

namespace durorave {

// The machine's local time of day.
class SystemClock : public Clock {
 public:
  int64_t TimeOfDayMs() override;
};

}  // namespace durorave
