#pragma once

#include "opponent/computer_decision.h"
#include "table/game_state.h"

namespace durorave {

// The computer decides on the game as it stands; its value, base and move
// are kept in the game state.
void ComputerDecide(GameState& game, DecisionMode mode);

}  // namespace durorave
