#pragma once

#include "rules/hand_evaluation.h"
#include "table/table_window.h"

namespace durorave {

enum class HandSide { Computer, Player };

// Writes a hand's two-line description into LabelScore1 (the computer's) or
// LabelScore2: the category's name, then the first n ranks.
void DescribeHand(TableWindow& window, HandCategory category, const RankList& ranks, int n,
                  HandSide side);

}  // namespace durorave
