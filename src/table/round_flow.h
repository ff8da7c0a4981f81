#pragma once

#include <cstdint>

#include "table/table_context.h"

namespace durorave {

// Match start, also run when the table window is created: 10000 each, the
// random source seeded, music at the first match of the table.
void FormCreate(TableContext& table);
// Round set-up: pays the last round's winnings, ends the match when a
// bankroll is gone, otherwise deals all ten cards.
void ClearTable(TableContext& table);
// The main button: sets up a round, folds, or takes the antes / collects the
// player's follow and deals the next street or runs the showdown.
void BtRunGameClick(TableContext& table);
// The follow button; does nothing unless the player has a bet or raise to follow.
void BtDialogFollowClick(TableContext& table);
// The follow once both sides have matched or the computer staked all: deals
// the next street, runs the showdown or settles the all-in.
void FollowAndDeal(TableContext& table);
// Who has the say on the street just dealt, from the up-card result r.
void LeadRule(TableContext& table, int32_t r);
// Both whole hands compared after street 4; the pot is divided.
void Showdown(TableContext& table);
// Settles a round in which one side staked everything: moves amount, reveals
// the remaining streets with a pause after each, compares the hands.
void ShowAll(TableContext& table, int32_t amount);
// A bankroll is gone: counts the match and asks whether to play another.
void GameFinished(TableContext& table);

}  // namespace durorave
