#pragma once

#include <array>

#include "table/card.h"
#include "table/game_state.h"
#include "table/table_window.h"

namespace durorave {

// 52 presence flags, indexed [rank 1..13 - 1][suit 1..4 - 1].
using Deck = std::array<std::array<bool, 4>, 13>;

// Fills RankToCardValue and SuitToCardSuit (done at every match start).
void FillCardTables(GameState& game);

// Takes one card out of the deck; the rank is still 1..13.
Card DrawCard(RandomSource& random, Deck& deck);

// Deals all ten positions from a full deck and sets each card widget's value, then suit.
void DealCards(GameState& game, TableWindow& window);

}  // namespace durorave
