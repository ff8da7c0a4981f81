#pragma once

#include <cstdint>

#include "core/real48.h"

namespace durorave {

// How two hands compare; the numbers are what the driver reports.
enum class HandOrder : int32_t { Equal = 0, FirstHigher = 1, SecondHigher = 2 };

// How the computer's cards stand against the player's up-cards on a street;
// what the computer decides on.
struct StreetAssessment {
  bool PlayerShowsGroups = false;
  HandOrder UpResult = HandOrder::Equal;  // the computer is First
  HandOrder WholeResult = HandOrder::Equal;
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
