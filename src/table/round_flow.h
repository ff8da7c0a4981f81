#pragma once

#include <cstdint>

#include "rules/street_assessment.h"
#include "table/table_context.h"

namespace durorave {

// Steps of a round that the betting calls back into.

// Round set-up: pays the last round's winnings, ends the match when a
// bankroll is gone, otherwise deals all ten cards.
void ClearTable(TableContext& table);
// The follow once both sides have matched or the computer staked all: deals
// the next street, runs the showdown or settles the all-in.
void FollowAndDeal(TableContext& table);
// Who has the say on the street just dealt, from the up-card comparison.
void LeadRule(TableContext& table, HandOrder upCards);
// Both whole hands compared after street 4; the pot is divided.
void Showdown(TableContext& table);
// Settles a round in which one side staked everything: moves amount, reveals
// the remaining streets with a pause after each, compares the hands.
void ShowAll(TableContext& table, int32_t amount);
// A bankroll is gone: counts the match and asks whether to play another.
void GameFinished(TableContext& table);
// Deals all ten positions anew and shows each card to its place.
void DealCards(GameState& game, TableDisplay& shown);

}  // namespace durorave
