#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

#include "core/card.h"

namespace durorave {

// What the player sees of a round: their own cards (hole card first, 2..5 of
// them) and the computer's up-cards (one fewer). The computer's hole card
// and every card not dealt are unknown.
struct SeenCards {
  std::vector<Card> Own;
  std::vector<Card> Opponent;
  friend bool operator==(const SeenCards&, const SeenCards&) = default;
};

// The player's chance to win if both sides stay to the end, the final
// five-card hands compared as the game compares them; a tie counts half.
struct WinChance {
  double Chance = 0;  // 0..1
  double Margin = 0;  // half the width of the interval the chance lies in; 0 when exact
  bool Exact = true;  // every way the unseen cards can fall was weighed
  int64_t Deals = 0;  // the pairs of final hands weighed
  friend bool operator==(const WinChance&, const WinChance&) = default;
};

// How much work a figure may take: the unseen cards are enumerated when
// their ways to fall are at most ExactDeals, else Samples of them are drawn.
struct ChanceBudget {
  int64_t ExactDeals = 250000;
  int32_t Samples = 40000;
};

// The number of ways the unseen cards can complete both hands.
int64_t WaysToComplete(const SeenCards& seen);

// The chance from what is seen. Sampling draws from a generator of its own,
// seeded by the cards seen, so the same view always gives the same figure;
// the margin is that of a 99.9 % interval. A stop request ends the work early
// with whatever was weighed so far, Deals telling how much.
WinChance ChanceToWin(const SeenCards& seen, const ChanceBudget& budget = {},
                      std::stop_token stop = {});

}  // namespace durorave
