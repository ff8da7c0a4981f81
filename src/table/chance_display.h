#pragma once

#include <cstdint>
#include <optional>

#include "core/shown_text.h"
#include "rules/win_chance.h"
#include "table/game_state.h"
#include "table/table_context.h"

namespace durorave {

// What the player sees of the round in play: their own cards and the
// computer's up-cards. None when the chances are not shown, before the
// first street and once the round is decided or folded.
std::optional<SeenCards> SeenByPlayer(const GameState& game);

// The chance as a percentage, "41 %", or "41 % ± 1" for a sampled figure.
std::string ChancePercent(const WinChance& chance);

// The caption: the chance alone, or with the price of a follow when the
// player owes toFollow into a pot of pot.
ShownText ChanceCaption(const WinChance& chance, int32_t toFollow, int32_t pot);

// Writes the chance's caption and the menu item's check from the game's
// state, before every render: the figure found, or that it is being found.
void ShowChance(TableContext& table);

// Options → Show Chances turns the display on or off and keeps the choice.
void ShowChances1Click(TableContext& table);

}  // namespace durorave
