#pragma once

#include <cstdint>

namespace durorave {

// Which of the five chip faces a chip shows; also the face's column in the strip.
enum class TChipType : uint8_t { RedChip, BlueChip, WhiteChip, GreenChip, YellowChip };

}  // namespace durorave
