#pragma once

#include <string_view>

#include "core/card.h"
#include "rules/hand_evaluation.h"

namespace durorave::test {

// Cards written as "9c 4c 4s 9d 4h": rank 2-9, T, J, Q, K, A; suit d, c, h, s.
// The computer's cards fill positions 1.., the player's 6...
DealtCardArray Deal(std::string_view computer, std::string_view player = "");

// The cards at positions 1.. as one hand of as many cards as written.
ClassifiedHand Classify(std::string_view hand);

// A card set of positions first .. first + n - 1.
CardSet Positions(int first, int n);

}  // namespace durorave::test
