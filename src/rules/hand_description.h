#pragma once

#include <string>

#include "rules/hand_evaluation.h"

namespace durorave {

// "Pair", "蛇", ... for each category: the key of its translation (Game).
std::string CategoryName(HandCategory category);
// The first n ranks in rank-list order, as "7 7 A 9".
std::string RankText(const RankList& ranks, int n);

}  // namespace durorave
