#pragma once

#include <cstdint>

namespace durorave {

enum ComputerAction : uint8_t { Follow = 0, Raise = 1, Drop = 2 };

// The computer's choice: an action and a proposed stake (at least 1).
struct ComputerMove {
  uint8_t Action = Follow;
  int32_t Amount = 0;
  friend bool operator==(const ComputerMove&, const ComputerMove&) = default;
};

}  // namespace durorave
