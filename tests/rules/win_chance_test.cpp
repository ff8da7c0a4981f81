/*
 * Tests ChanceToWin. From the player's own cards and the opponent's up cards, it gives the chance
 * that the own hand wins at showdown, with a tie counting half. EveryDeal is an independent brute
 * force: it lays the seen cards on a table, deals every distinct completion of the unseen places,
 * and tallies the results. Views with one card or none still to come must match that tally
 * exactly. Earlier streets are sampled within a margin of the exact figure, a stop request ends
 * the work early, and impossible views throw.
 */
#include "rules/win_chance.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/card_notation.h"

namespace durorave {
namespace {

std::vector<Card> ChanceCards(std::string_view text) {
  const DealtCardArray dealt = test::Deal(text);
  std::vector<Card> cards;
  // Reading stops at the first empty position (rank 0), so only the cards written in the text are
  // taken.
  for (int p = 1; p <= 5 && dealt[static_cast<size_t>(p)].Rank != 0; ++p)
    cards.push_back(dealt[static_cast<size_t>(p)]);
  return cards;
}

SeenCards SeenOf(std::string_view own, std::string_view opponent) {
  return {ChanceCards(own), ChanceCards(opponent)};
}

struct DealTally {
  int64_t halves = 0;
  int64_t deals = 0;
};

// Every deck order of the unseen cards that matters, played out on a table
// as the showdown plays it: the computer at positions 1..5 (its hole card
// first), the player at 6..10.
DealTally EveryDeal(const SeenCards& seen) {
  DealtCardArray table{};
  // Seen and dealt cards are marked by [rank][suit], with rank up to 14 and suit up to 4.
  bool used[15][5] = {};
  for (size_t i = 0; i < seen.Own.size(); ++i) {
    table[6 + i] = seen.Own[i];
    used[seen.Own[i].Rank][seen.Own[i].Suit] = true;
  }
  for (size_t i = 0; i < seen.Opponent.size(); ++i) {
    table[2 + i] = seen.Opponent[i];
    used[seen.Opponent[i].Rank][seen.Opponent[i].Suit] = true;
  }
  std::vector<int> empty = {1};  // the computer's hole card, then the places still to deal
  for (size_t p = 2 + seen.Opponent.size(); p <= 5; ++p) empty.push_back(static_cast<int>(p));
  for (size_t p = 6 + seen.Own.size(); p <= 10; ++p) empty.push_back(static_cast<int>(p));
  DealTally tally;
  auto deal = [&](auto&& self, size_t k) -> void {
    if (k == empty.size()) {
      const ClassifiedHand computer = ClassifyHand(table, kComputerHand, 5);
      const ClassifiedHand player = ClassifyHand(table, kPlayerHand, 5);
      const HandOrder order =
          CompareHands(computer.Category, player.Category, 5, computer.Ranks, player.Ranks).Result;
      // A player win adds 2 and a tie adds 1, so the chance is halves / (2 × deals).
      tally.halves += order == HandOrder::SecondHigher ? 2 : order == HandOrder::Equal ? 1 : 0;
      ++tally.deals;
      return;
    }
    const int place = empty[k];
    // Within one hand, the unseen places take their cards in rising order, so
    // each final hand counts once.
    const bool sameHandBefore = k > 0 && (empty[k - 1] <= 5) == (place <= 5);
    // prev is the previous card's deck index, (rank−2)×4 + suit−1, the inverse of the mapping used
    // below. For example, rank 13, suit 2 gives 45, so the next place starts at 46.
    const int prev = sameHandBefore ? (table[static_cast<size_t>(empty[k - 1])].Rank - 2) * 4 +
                                          table[static_cast<size_t>(empty[k - 1])].Suit - 1
                                    : -1;
    for (int c = prev + 1; c < 52; ++c) {
      const int rank = c / 4 + 2, suit = c % 4 + 1;
      if (used[rank][suit]) continue;
      used[rank][suit] = true;
      table[static_cast<size_t>(place)] = Card{rank, suit};
      self(self, k + 1);
      used[rank][suit] = false;
    }
    table[static_cast<size_t>(place)] = Card{};
  };
  deal(deal, 0);
  return tally;
}

struct ChanceCase {
  const char* what;
  const char* own;
  const char* opponent;
};

TEST(WinChance, LaterStreetsAreExactAndAgreeWithEveryDeal) {
  const ChanceCase cases[] = {
      {"one card to come: a pair against three hearts showing", "9c 9d 4s 7h", "Ah Kh 2h"},
      {"one card to come: a four-flush against a pair showing", "2s 5s 9s Js", "Kd Kc 3h"},
      {"one card to come: both show runs", "5c 6d 7h 8s", "9c Td Jh"},
      {"the last street: a broadway straight against four to it, ties heavy", "Tc Jd Qh Ks Ac",
       "Td Jh Qs Kc"},
      {"the last street: drawing dead against four of a kind", "2c 3d 4h 5s 7c", "9c 9d 9h 9s"},
      {"the last street: the same pair on both sides", "Qc Qd 8h 5s 3c", "Qh Qs 8d 5c"},
  };
  for (const ChanceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const SeenCards seen = SeenOf(c.own, c.opponent);
    const DealTally expected = EveryDeal(seen);
    const WinChance chance = ChanceToWin(seen);
    // With at most one card to come, the figure is exact, has no margin, and counts exactly
    // WaysToComplete deals.
    EXPECT_TRUE(chance.Exact);
    EXPECT_EQ(chance.Margin, 0);
    EXPECT_EQ(chance.Deals, expected.deals);
    EXPECT_EQ(WaysToComplete(seen), expected.deals);
    EXPECT_DOUBLE_EQ(chance.Chance, static_cast<double>(expected.halves) /
                                        (2.0 * static_cast<double>(expected.deals)));
  }
}

TEST(WinChance, KnownFiguresOfTheLastStreet) {
  // Broadway against four to it: only an ace in the hole ties (3 of 43); no
  // other card beats it.
  EXPECT_DOUBLE_EQ(ChanceToWin(SeenOf("Tc Jd Qh Ks Ac", "Td Jh Qs Kc")).Chance, (40 + 1.5) / 43);
  // Against four of a kind showing, no card saves the hand, so the chance is exactly 0.
  EXPECT_DOUBLE_EQ(ChanceToWin(SeenOf("2c 3d 4h 5s 7c", "9c 9d 9h 9s")).Chance, 0);
}

TEST(WinChance, SampledEarlyStreetsLieWithinTheirMarginOfTheExactFigure) {
  const ChanceCase cases[] = {
      {"a pair in hand against an ace up", "7c 7d 2s", "Ah 9c"},
      {"three to a flush against a pair showing", "2h 6h Jh", "Kd Kc"},
      {"high cards against low", "Ac Kd Qs", "3h 4c"},
      {"the same ranks on both sides", "8c 9d Ts", "8h 9s"},
  };
  for (const ChanceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const SeenCards seen = SeenOf(c.own, c.opponent);
    // Setting ExactDeals to the number of completions forces full enumeration. Setting it to 0
    // forces sampling with ChanceBudget{}.Samples deals.
    const WinChance exact = ChanceToWin(seen, {.ExactDeals = WaysToComplete(seen)});
    ASSERT_TRUE(exact.Exact);
    const WinChance sampled = ChanceToWin(seen, {.ExactDeals = 0});
    EXPECT_FALSE(sampled.Exact);
    EXPECT_EQ(sampled.Deals, ChanceBudget{}.Samples);
    EXPECT_GT(sampled.Margin, 0);
    EXPECT_LE(sampled.Margin, 0.01);
    EXPECT_NEAR(sampled.Chance, exact.Chance, sampled.Margin);
    // The same view gives the same figure.
    EXPECT_EQ(ChanceToWin(seen, {.ExactDeals = 0}), sampled);
  }
}

TEST(WinChance, TheFirstStreetIsSampledToWithinAPoint) {
  // The first street shows two own cards against one opponent card, too many completions to
  // enumerate.
  const WinChance chance = ChanceToWin(SeenOf("Ac Ad", "Kh"));
  EXPECT_FALSE(chance.Exact);
  EXPECT_LE(chance.Margin, 0.01);
  EXPECT_GT(chance.Chance, 0.5);
}

TEST(WinChance, AStopEndsTheWorkWithWhatWasWeighed) {
  std::stop_source source;
  source.request_stop();
  for (const SeenCards& seen : {SeenOf("Ac Ad", "Kh"), SeenOf("9c 9d 4s 7h", "Ah Kh 2h")}) {
    // When a stop is already requested, both a sampled view and an exactly countable one return
    // non-exact with zero deals.
    const WinChance chance = ChanceToWin(seen, {}, source.get_token());
    EXPECT_FALSE(chance.Exact);
    EXPECT_EQ(chance.Deals, 0);
  }
}

TEST(WinChance, RefusesWhatNoTableShows) {
  // Refused views: one own card with no opponent card, as many opponent cards as own cards, and
  // the same card on both sides.
  for (const SeenCards& seen : {SeenOf("Ac", ""), SeenOf("Ac Ad", "Kh Kd"), SeenOf("Ac Ad", "Ac")})
    EXPECT_THROW(ChanceToWin(seen), std::invalid_argument);
}

}  // namespace
}  // namespace durorave
