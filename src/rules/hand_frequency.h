#pragma once

#include <array>
#include <cstdint>

#include "rules/hand_evaluation.h"

namespace durorave {

// How many of the C(52,5) = 2,598,960 five-card hands of a full deck fall
// into each category, by category number - 1. The known counts; the rules'
// tests classify every such hand with the game's own evaluator and get them.
inline constexpr std::array<int64_t, 9> kFiveCardHandCounts = {
    1302540,  // AllSingles
    1098240,  // Pair
    123552,   // TwoPairs
    54912,    // ThreeOfAKind
    10200,    // Straight
    5108,     // Flush
    3744,     // FullHouse
    624,      // FourOfAKind
    40,       // StraightFlush
};
inline constexpr int64_t kFiveCardHands = 2598960;

constexpr int64_t FiveCardHandCount(HandCategory category) {
  return kFiveCardHandCounts[static_cast<size_t>(category) - 1];
}

}  // namespace durorave
