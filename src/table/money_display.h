#pragma once

#include "table/game_state.h"
#include "table/table_display.h"

namespace durorave {

// Shows the computer's money, the player's money and the pot as captions, and
// the player's money again as piles of chips. Changes nothing in the game.
void ShowMoney(const GameState& game, TableDisplay& shown);

}  // namespace durorave
