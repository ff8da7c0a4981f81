#pragma once

#include <cstdint>

namespace durorave {

// The numbers are what the driver reports.
enum class ComputerAction : uint8_t { Follow = 0, Raise = 1, Drop = 2 };

// The computer's choice: an action and a proposed stake (at least 1).
struct ComputerMove {
  ComputerAction Action = ComputerAction::Follow;
  int32_t Amount = 0;
  friend bool operator==(const ComputerMove&, const ComputerMove&) = default;
};

}  // namespace durorave
