#pragma once

#include "table/table_context.h"

namespace durorave {

// The cut: the ten places flash their backs one after another, then all ten
// cards are dealt again from a full deck. Only between a round's set-up and
// its first deal.
void CutCardClick(TableContext& table);
// Turns the computer's hole card over, once either side has folded.
void Card1Click(TableContext& table);
// Turns the player's hole card over, from the first round set-up of a match on.
void Card6Click(TableContext& table);
// Leaving mid-match counts as a lost match; asks first.
void Exit1Click(TableContext& table);
void PlayerRecClick(TableContext& table);
void Mini1Click(TableContext& table);
void Max1Click(TableContext& table);
void HowToPlay1Click(TableContext& table);
void AboutDurorave1Click(TableContext& table);

}  // namespace durorave
