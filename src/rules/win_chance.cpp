#include "rules/win_chance.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include "rules/hand_evaluation.h"

namespace durorave {

namespace {

constexpr int kDeckSize = 52;
// The normal quantile of a two-sided 99.9 % interval.
constexpr double kInterval = 3.2905;

int IndexOf(const Card& card) { return (card.Rank - 2) * 4 + (card.Suit - 1); }
Card CardOf(int index) { return Card{index / 4 + 2, index % 4 + 1}; }

ClassifiedHand ClassifyFive(const Card* cards) {
  DealtCardArray table{};
  for (int i = 0; i < 5; ++i) table[1 + i] = cards[i];
  return ClassifyHand(table, kComputerHand, 5);
}

// Two halves for a win, one for a tie.
int HalvesWon(const ClassifiedHand& player, const ClassifiedHand& computer) {
  const HandOrder order =
      CompareHands(player.Category, computer.Category, 5, player.Ranks, computer.Ranks).Result;
  return order == HandOrder::FirstHigher ? 2 : order == HandOrder::Equal ? 1 : 0;
}

int64_t Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  int64_t ways = 1;
  for (int i = 1; i <= k; ++i) ways = ways * (n - k + i) / i;
  return ways;
}

struct UnseenDeck {
  std::vector<int> Unseen;
  int OwnMissing = 0;
  int OpponentMissing = 0;
};

UnseenDeck DeckFor(const SeenCards& seen) {
  const size_t own = seen.Own.size();
  if (own < 2 || own > 5 || seen.Opponent.size() + 1 != own)
    throw std::invalid_argument("ChanceToWin: 2..5 own cards and one up-card fewer");
  bool used[kDeckSize] = {};
  for (const std::vector<Card>* side : {&seen.Own, &seen.Opponent})
    for (const Card& card : *side) {
      const int index = IndexOf(card);
      if (card.Rank < 2 || card.Rank > 14 || card.Suit < 1 || card.Suit > 4 || used[index])
        throw std::invalid_argument("ChanceToWin: a card that is no card or seen twice");
      used[index] = true;
    }
  UnseenDeck deck;
  for (int i = 0; i < kDeckSize; ++i)
    if (!used[i]) deck.Unseen.push_back(i);
  deck.OwnMissing = 5 - static_cast<int>(own);
  deck.OpponentMissing = 5 - static_cast<int>(seen.Opponent.size());
  return deck;
}

struct Completion {
  uint64_t Used = 0;  // the unseen cards it takes, by deck index
  ClassifiedHand Hand;
};

// Every way `missing` unseen cards complete the hand that holds `known`.
std::vector<Completion> Completions(const std::vector<Card>& known, const std::vector<int>& unseen,
                                    int missing) {
  std::vector<Completion> all;
  Card hand[5];
  for (size_t i = 0; i < known.size(); ++i) hand[i] = known[i];
  int chosen[5];
  auto recurse = [&](auto&& self, int depth, size_t from) -> void {
    if (depth == missing) {
      Completion c;
      for (int i = 0; i < missing; ++i) {
        hand[known.size() + static_cast<size_t>(i)] = CardOf(chosen[i]);
        c.Used |= uint64_t{1} << chosen[i];
      }
      c.Hand = ClassifyFive(hand);
      all.push_back(c);
      return;
    }
    for (size_t i = from; i < unseen.size(); ++i) {
      chosen[depth] = unseen[i];
      self(self, depth + 1, i + 1);
    }
  };
  recurse(recurse, 0, 0);
  return all;
}

WinChance Enumerate(const SeenCards& seen, const UnseenDeck& deck, std::stop_token stop) {
  const std::vector<Completion> own = Completions(seen.Own, deck.Unseen, deck.OwnMissing);
  const std::vector<Completion> opponent =
      Completions(seen.Opponent, deck.Unseen, deck.OpponentMissing);
  int64_t halves = 0;
  int64_t deals = 0;
  for (const Completion& mine : own) {
    if (stop.stop_requested()) break;
    for (const Completion& theirs : opponent) {
      if (mine.Used & theirs.Used) continue;
      halves += HalvesWon(mine.Hand, theirs.Hand);
      ++deals;
    }
  }
  WinChance chance;
  chance.Deals = deals;
  chance.Exact = deals == WaysToComplete(seen);
  if (deals > 0) chance.Chance = static_cast<double>(halves) / (2.0 * static_cast<double>(deals));
  return chance;
}

uint64_t SeedOf(const SeenCards& seen) {
  uint64_t seed = 0x243F6A8885A308D3u;
  for (const std::vector<Card>* side : {&seen.Own, &seen.Opponent}) {
    for (const Card& card : *side)
      seed = (seed ^ static_cast<uint64_t>(IndexOf(card))) * 0x100000001B3u;
    seed = (seed ^ 0xFFu) * 0x100000001B3u;
  }
  return seed;
}

WinChance Sample(const SeenCards& seen, UnseenDeck deck, int32_t samples, std::stop_token stop) {
  std::mt19937_64 random(SeedOf(seen));
  std::vector<int>& unseen = deck.Unseen;
  const int drawn = deck.OwnMissing + deck.OpponentMissing;
  Card mine[5];
  Card theirs[5];
  for (size_t i = 0; i < seen.Own.size(); ++i) mine[i] = seen.Own[i];
  for (size_t i = 0; i < seen.Opponent.size(); ++i) theirs[i] = seen.Opponent[i];
  int64_t halves = 0;
  int64_t wholes = 0;  // wins, for the variance: a tie's half squared is a quarter
  int64_t ties = 0;
  int64_t deals = 0;
  for (; deals < samples; ++deals) {
    if (deals % 512 == 0 && stop.stop_requested()) break;
    for (int i = 0; i < drawn; ++i) {
      const auto left = static_cast<uint64_t>(unseen.size()) - static_cast<uint64_t>(i);
      const auto pick =
          static_cast<size_t>(i) +
          static_cast<size_t>((static_cast<unsigned __int128>(random()) * left) >> 64);
      std::swap(unseen[static_cast<size_t>(i)], unseen[pick]);
    }
    for (int i = 0; i < deck.OwnMissing; ++i)
      mine[seen.Own.size() + static_cast<size_t>(i)] = CardOf(unseen[static_cast<size_t>(i)]);
    for (int i = 0; i < deck.OpponentMissing; ++i)
      theirs[seen.Opponent.size() + static_cast<size_t>(i)] =
          CardOf(unseen[static_cast<size_t>(deck.OwnMissing + i)]);
    const int won = HalvesWon(ClassifyFive(mine), ClassifyFive(theirs));
    halves += won;
    wholes += won == 2;
    ties += won == 1;
  }
  WinChance chance;
  chance.Exact = false;
  chance.Deals = deals;
  if (deals == 0) return chance;
  const auto n = static_cast<double>(deals);
  const double mean = static_cast<double>(halves) / (2.0 * n);
  const double meanOfSquares = (static_cast<double>(wholes) + 0.25 * static_cast<double>(ties)) / n;
  const double variance = std::max(0.0, meanOfSquares - mean * mean);
  chance.Chance = mean;
  chance.Margin = kInterval * std::sqrt(variance / n);
  return chance;
}

}  // namespace

int64_t WaysToComplete(const SeenCards& seen) {
  const UnseenDeck deck = DeckFor(seen);
  const int unseen = static_cast<int>(deck.Unseen.size());
  return Choose(unseen, deck.OwnMissing) * Choose(unseen - deck.OwnMissing, deck.OpponentMissing);
}

WinChance ChanceToWin(const SeenCards& seen, const ChanceBudget& budget, std::stop_token stop) {
  UnseenDeck deck = DeckFor(seen);
  if (WaysToComplete(seen) <= budget.ExactDeals) return Enumerate(seen, deck, stop);
  return Sample(seen, std::move(deck), budget.Samples, stop);
}

}  // namespace durorave
