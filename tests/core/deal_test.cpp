#include "core/deal.h"

#include <gtest/gtest.h>

#include <set>

#include "core/random_source.h"

namespace durorave {
namespace {

// 12:34:56.789 seeds 45296789. The expected values were worked out from the
// generator's definition: state := state * 134775813 + 1 (mod 2^32), and the
// draw below n is the high half of the 64-bit product state * n.
TEST(RandomSource, FirstDrawsFromAKnownSeed) {
  RandomSource random;
  SeedRandom(random, ((12 * 60 + 34) * 60 + 56) * 1000 + 789);
  EXPECT_EQ(random.State, 45296789u);
  const struct {
    uint32_t state;
    int32_t draw;
  } expected[] = {
      {2099557098u, 6}, {1162356371u, 3}, {1524927712u, 4}, {102383713u, 0}, {2998748646u, 9}};
  for (const auto& e : expected) {
    EXPECT_EQ(Random(random, 13), e.draw);
    EXPECT_EQ(random.State, e.state);
  }
}

TEST(RandomSource, ZeroRangeAdvancesAndGivesZero) {
  RandomSource random;
  SeedRandom(random, 7);
  EXPECT_EQ(Random(random, 0), 0);
  EXPECT_EQ(random.State, 7u * 134775813u + 1u);
}

struct DealCase {
  int64_t seed;
  std::array<Card, 10> cards;
};

class DealFromSeed : public ::testing::TestWithParam<DealCase> {};

TEST_P(DealFromSeed, DealsTheExpectedCards) {
  RandomSource random;
  SeedRandom(random, GetParam().seed);
  const DealtCardArray cards = DealTenCards(random);
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(cards[p], GetParam().cards[p - 1]) << "position " << p;
}

// Seed 1 draws one card a second time, which is drawn again, and deals an ace first.
INSTANTIATE_TEST_SUITE_P(KnownSeeds, DealFromSeed,
                         ::testing::Values(DealCase{45296789,
                                                    {{{7, 2},
                                                      {5, 1},
                                                      {10, 2},
                                                      {2, 3},
                                                      {11, 1},
                                                      {3, 4},
                                                      {13, 4},
                                                      {13, 2},
                                                      {3, 3},
                                                      {12, 3}}}},
                                           DealCase{1,
                                                    {{{14, 4},
                                                      {3, 2},
                                                      {9, 2},
                                                      {6, 1},
                                                      {7, 1},
                                                      {11, 1},
                                                      {4, 4},
                                                      {5, 4},
                                                      {5, 3},
                                                      {11, 3}}}}));

TEST(Deal, NeverRepeatsACardAndNeverKeepsRankOne) {
  RandomSource random;
  SeedRandom(random, 123456);
  for (int round = 0; round < 2000; ++round) {
    const DealtCardArray cards = DealTenCards(random);
    std::set<std::pair<int, int>> seen;
    for (int p = 1; p <= 10; ++p) {
      const Card c = cards[p];
      ASSERT_GE(c.Rank, 2);
      ASSERT_LE(c.Rank, 14);
      ASSERT_GE(c.Suit, 1);
      ASSERT_LE(c.Suit, 4);
      ASSERT_TRUE(seen.insert({c.Rank, c.Suit}).second) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace durorave
