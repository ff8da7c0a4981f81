#pragma once

#include "table/game_state.h"
#include "table/table_display.h"

namespace durorave {

// The street (1..4) that lays the card at a table position; the hole cards
// come with the first.
constexpr int StreetOfPosition(int position) {
  const int column = position <= 5 ? position : position - 5;
  return column == 1 ? 1 : column - 1;
}

// Shows and turns the ten cards as the game's CardsOnTable says. Changes
// nothing in the game.
void ShowCards(const GameState& game, TableDisplay& shown);

}  // namespace durorave
