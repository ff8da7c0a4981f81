#pragma once

#include "records/round_record.h"
#include "rules/hand_evaluation.h"
#include "table/table_display.h"

namespace durorave {

// Writes a hand's two-line description into LabelScore1 (the computer's) or
// LabelScore2: the category's name, then the first n ranks.
void DescribeHand(TableDisplay& shown, HandCategory category, const RankList& ranks, int n,
                  HandSide side);

}  // namespace durorave
