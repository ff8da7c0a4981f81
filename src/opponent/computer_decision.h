#pragma once

#include <cstdint>

#include "table/game_state.h"

namespace durorave {

// The computer's hand value V from the street's assessment; also stored in
// ComputerValue. May be negative.
int32_t ComputerHandValue(GameState& game);

// The computer's move on the current assessment and money: sets
// ComputerValue, BetBase and Move. Mode 3 answers a stake of the player's and
// may raise; any other mode only follows (bets) or drops. Draws twice from
// the random source: the candidate index, then the amount.
void ComputerDecide(GameState& game, int mode);

}  // namespace durorave
