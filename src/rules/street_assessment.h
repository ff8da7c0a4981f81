#pragma once

#include <cstdint>

#include "records/real48.h"

namespace durorave {

// How the computer's cards stand against the player's up-cards on a street;
// what the computer decides on.
struct StreetAssessment {
  uint8_t PlayerShowsGroups = 0;
  int32_t UpResult = 0;
  int32_t WholeResult = 0;
  int32_t UpCategoryDiff = 0;
  int32_t WholeCategoryDiff = 0;
  int32_t UpHighDiff = 0;
  int32_t WholeHighDiff = 0;
  Real48 WholeAvgDiff;
  // The money the computer can still stake, set by the betting just before a decision.
  int32_t ComputerAvailable = 0;

  friend bool operator==(const StreetAssessment&, const StreetAssessment&) = default;
};

}  // namespace durorave
