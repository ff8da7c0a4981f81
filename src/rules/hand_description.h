#pragma once

#include <cstdint>
#include <string>

#include "rules/hand_evaluation.h"
#include "table/table_window.h"

namespace durorave {

enum HandSide : int32_t { ComputerSide = 0, PlayerSide = 1 };

// "Pair", "蛇", ... for categories 1..9; empty otherwise.
std::string CategoryName(int32_t category);
// The first n ranks in rank-list order, as "7 7 A 9".
std::string RankText(const RankList& ranks, int n);

// Writes the two-line description into LabelScore1 (side 0) or LabelScore2.
void DescribeHand(TableWindow& window, int32_t category, const RankList& ranks, int n,
                  int32_t side);

}  // namespace durorave
