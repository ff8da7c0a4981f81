/*
 * Tests hand classification and comparison. ClassifyHand turns one to five cards into a
 * HandCategory with a rank list, CompareHands orders two classified hands, and EvaluateStreet
 * fills a StreetAssessment for one street of a deal. Exhaustive counts walk every combination of a
 * 52-card deck, so a single misclassified hand shows up as a wrong total. The five-card totals are
 * also matched against FiveCardHandCount, which the statistics use. Example tables pin down rank
 * lists, ace-low and ace-high runs, and tie-breaking by slots. The EvaluateStreet tests cover the
 * rounded average, the fields of each street, and the showdown streets that leave most fields as
 * they were.
 */
#include "rules/hand_evaluation.h"

#include <gtest/gtest.h>

#include <map>

#include "rules/hand_frequency.h"
#include "support/card_notation.h"

namespace durorave {
namespace {

using enum HandCategory;
constexpr HandOrder kEqual = HandOrder::Equal;
constexpr HandOrder kFirst = HandOrder::FirstHigher;
constexpr HandOrder kSecond = HandOrder::SecondHigher;

using test::Classify;
using test::Deal;

// Classifies every hand of n cards from a full deck, counting each category.
std::map<HandCategory, int64_t> CountEveryHand(int n) {
  // Cards are placed at positions 1..n, which matches the CardSet from test::Positions(1, n).
  DealtCardArray cards{};
  std::map<HandCategory, int64_t> counts;
  // Deck indices 0..51 in rising order. Index c maps to rank c/4+2 and suit c%4+1, so 0 gives rank
  // 2, suit 1 and 51 gives rank 14, suit 4.
  int chosen[5];
  const CardSet set = test::Positions(1, n);
  // The generic lambda receives itself as self so that it can recurse.
  auto recurse = [&](auto&& self, int depth, int from) -> void {
    if (depth == n) {
      for (int i = 0; i < n; ++i) cards[1 + i] = Card{chosen[i] / 4 + 2, chosen[i] % 4 + 1};
      ++counts[ClassifyHand(cards, set, n).Category];
      return;
    }
    // Starting at from keeps each combination once. For n = 5 that is C(52,5) = 2598960 hands, the
    // sum of the expected counts.
    for (int c = from; c < 52; ++c) {
      chosen[depth] = c;
      self(self, depth + 1, c + 1);
    }
  };
  recurse(recurse, 0, 0);
  return counts;
}

TEST(ClassifyHand, EveryFiveCardHandFallsIntoTheStandardCounts) {
  const std::map<HandCategory, int64_t> expected = {
      {StraightFlush, 40}, {FourOfAKind, 624}, {FullHouse, 3744},
      {Flush, 5108},       {Straight, 10200},  {ThreeOfAKind, 54912},
      {TwoPairs, 123552},  {Pair, 1098240},    {AllSingles, 1302540}};
  const std::map<HandCategory, int64_t> counted = CountEveryHand(5);
  EXPECT_EQ(counted, expected);
  // The statistics' expected shares come from the same counts.
  int64_t total = 0;
  for (const auto& [category, count] : counted) {
    // FiveCardHandCount must give the same figure as the enumeration for each category.
    EXPECT_EQ(FiveCardHandCount(category), count) << static_cast<int>(category);
    total += count;
  }
  EXPECT_EQ(total, kFiveCardHands);
}

// Four cards count as a straight when they run (an ace only at either end:
// A-2-3-4 .. J-Q-K-A, 11 runs) and as a flush when all share a suit. From
// C(52,4) = 270725 hands:
//   straight flush  11 runs x 4 suits                          =     44
//   four of a kind  13 ranks                                   =     13
//   full house      needs five cards                           =      0
//   flush           4 x C(13,4) - 44                           =   2816
//   straight        11 x 4^4 - 44                              =   2772
//   three of a kind 13 x C(4,3) x 48 other cards               =   2496
//   two pairs       C(13,2) x C(4,2)^2                         =   2808
//   one pair        13 x C(4,2) x C(12,2) x 4^2                =  82368
//   no pair         C(13,4) x 4^4 - 11 x 4^4 - 4 x C(13,4) + 44 = 177408
TEST(ClassifyHand, EveryFourCardHandFallsIntoTheDerivedCounts) {
  const std::map<HandCategory, int64_t> expected = {
      {StraightFlush, 44},  {FourOfAKind, 13}, {Flush, 2816}, {Straight, 2772},
      {ThreeOfAKind, 2496}, {TwoPairs, 2808},  {Pair, 82368}, {AllSingles, 177408}};
  // The expected map has no FullHouse entry, so equality also proves that no four-card hand is
  // called a full house.
  EXPECT_EQ(CountEveryHand(4), expected);
}

struct ClassifyCase {
  const char* hand;
  HandCategory category;
  RankList ranks;  // only the first n slots are compared
};

class ClassifyExamples : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyExamples, GivesCategoryAndRankList) {
  const ClassifyCase& c = GetParam();
  const ClassifiedHand hand = Classify(c.hand);
  // Each card takes two characters plus a space between cards, so "7c 7d" (5 characters) gives
  // (5+1)/3 = 2.
  const int n = static_cast<int>((std::string_view(c.hand).size() + 1) / 3);
  EXPECT_EQ(hand.Category, c.category) << c.hand;
  // Slots beyond n hold nothing meaningful and are not compared.
  for (int i = 0; i < n; ++i) EXPECT_EQ(hand.Ranks[i], c.ranks[i]) << c.hand << " slot " << i;
}

// Three cards never make a straight or a flush. A four-card run keeps rising order ({5,6,7,8}),
// but A-2-3-4 lists the ace first as 14. The five-card wheel lists it last as 1, and Q-K-A-2 does
// not wrap.
INSTANTIATE_TEST_SUITE_P(
    Hands, ClassifyExamples,
    ::testing::Values(ClassifyCase{"Qh", AllSingles, {12}}, ClassifyCase{"7c 7d", Pair, {7, 7}},
                      ClassifyCase{"5c 6d 7h", AllSingles, {7, 6, 5}},
                      ClassifyCase{"5h 6h 7h", AllSingles, {7, 6, 5}},
                      ClassifyCase{"9c 4c 4s 9d", TwoPairs, {9, 9, 4, 4}},
                      ClassifyCase{"5c 6d 7h 8s", Straight, {5, 6, 7, 8}},
                      ClassifyCase{"2h 9h Kh 5h", Flush, {13, 9, 5, 2}},
                      ClassifyCase{"Ac 2d 3h 4s", Straight, {14, 4, 3, 2}},
                      ClassifyCase{"Jc Qd Kh As", Straight, {14, 13, 12, 11}},
                      ClassifyCase{"Qc Kd Ah 2s", AllSingles, {14, 13, 12, 2}},
                      ClassifyCase{"7s 7d 7h 7c", FourOfAKind, {7, 7, 7, 7}},
                      ClassifyCase{"7s 7d 7h Kc", ThreeOfAKind, {7, 7, 7, 13}},
                      ClassifyCase{"2c 3d 4h 5s Ac", Straight, {5, 4, 3, 2, 1}},
                      ClassifyCase{"Tc Jd Qh Ks Ac", Straight, {14, 13, 12, 11, 10}},
                      ClassifyCase{"4c 5d 6h 7s 8c", Straight, {4, 5, 6, 7, 8}},
                      ClassifyCase{"Qc Kd Ah 2s 3c", AllSingles, {14, 13, 12, 3, 2}},
                      ClassifyCase{"2s 3s 4s 5s As", StraightFlush, {5, 4, 3, 2, 1}},
                      ClassifyCase{"Jc Jd Jh 3s 3c", FullHouse, {11, 11, 11, 3, 3}},
                      ClassifyCase{"9c 9d 4h 4s Kc", TwoPairs, {9, 9, 4, 4, 13}},
                      ClassifyCase{"7c 7d Ah 9s 3c", Pair, {7, 7, 14, 9, 3}},
                      ClassifyCase{"Qs Qd Qh Qc 2c", FourOfAKind, {12, 12, 12, 12, 2}},
                      ClassifyCase{"8h 2h Kh 5h Th", Flush, {13, 10, 8, 5, 2}}));

struct CompareCase {
  const char* a;
  const char* b;
  HandOrder result;
};

class CompareExamples : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareExamples, OrdersHandsBySlotsAndNeverBySuit) {
  const CompareCase& c = GetParam();
  const ClassifiedHand a = Classify(c.a);
  const ClassifiedHand b = Classify(c.b);
  const int n = static_cast<int>((std::string_view(c.a).size() + 1) / 3);
  // CategoryDiff is the signed difference of the first category minus the second.
  const Comparison got = CompareHands(a.Category, b.Category, n, a.Ranks, b.Ranks);
  EXPECT_EQ(got.Result, c.result) << c.a << " vs " << c.b;
  EXPECT_EQ(got.CategoryDiff, static_cast<int32_t>(a.Category) - static_cast<int32_t>(b.Category));
}

// Equal categories go slot by slot. The wheel {5,4,3,2,1} beats {4,5,6,7,8} on the first slot (5 >
// 4) but loses to {5,6,7,8,9} on the second (4 < 6). The two flushes differ only in their last
// slot, 2 against 3.
INSTANTIATE_TEST_SUITE_P(
    Pairs, CompareExamples,
    ::testing::Values(CompareCase{"Ac", "As", kEqual}, CompareCase{"Kc", "Ah", kSecond},
                      CompareCase{"7c 7d", "Ah Kd", kFirst},
                      CompareCase{"5c 6d 7h 8s", "9c 9d 9h 2s", kFirst},
                      CompareCase{"Ac 2d 3h 4s", "Tc Jd Qh Ks", kFirst},
                      CompareCase{"Ac 2d 3h 4s", "Jc Qd Kh As", kSecond},
                      CompareCase{"2c 3d 4h 5s Ac", "4c 5d 6h 7s 8c", kFirst},
                      CompareCase{"2c 3d 4h 5s Ac", "5c 6d 7h 8s 9c", kSecond},
                      CompareCase{"Tc Jd Qh Ks Ac", "9c Td Jh Qs Kc", kFirst},
                      CompareCase{"3c 3d 3h As Ac", "4c 4d 4h 2s 2c", kSecond},
                      CompareCase{"Kc Kd 2h 2s Ac", "Kh Ks 2c 2d Qc", kFirst},
                      CompareCase{"Kc Kd 2h 2s Qc", "Kh Ks 2c 2d Qd", kEqual},
                      CompareCase{"Ah 9h 7h 4h 2h", "Ac 9c 7c 4c 3c", kSecond}));

TEST(MaxRankAndAvgRank, ReadAnAceAsFourteenForTheMaximumOnly) {
  const RankList lowStraight = {5, 4, 3, 2, 1};
  // MaxRank reads the low ace's 1 as 14. AvgRank keeps it as 1, so the mean is (5+4+3+2+1)/5 = 3.
  EXPECT_EQ(MaxRank(lowStraight, 5), 14);
  EXPECT_EQ(AvgRank(lowStraight, 5).Value(), 3.0);
  EXPECT_EQ(MaxRank(RankList{}, 1), 1);
}

TEST(EvaluateStreet, RoundsTheAverageDifferenceAsTheSixByteReal) {
  // Whole hand 7-7-6 (mean 20/3) against up-cards 2-2 (mean 2): 1.5 x the
  // rounded difference falls just below 7.
  const DealtCardArray cards = Deal("6c 7c 7d", "Kd 2h 2s");
  StreetAssessment a;
  EvaluateStreet(cards, 1, a);
  // The six-byte real mean of 7-7-6 lies just under 20/3. Exactly, 1.5 × (20/3 − 2) would be 7,
  // but the truncation gives 6 while the value stays above 6.99999.
  const double mean = AvgRank(RankList{7, 7, 6}, 3).Value();
  EXPECT_LT(mean, 20.0 / 3.0);
  EXPECT_EQ(static_cast<int32_t>(a.WholeAvgDiff.Value() * 1.5), 6);
  EXPECT_GT(a.WholeAvgDiff.Value() * 1.5, 6.99999);
}

TEST(EvaluateStreet, FillsTheAssessmentForEachStreet) {
  // Computer: hole Ah, up 7c 7d 2s 9h. Player: hole 3c, up Kd Ks 4h 5d.
  const DealtCardArray cards = Deal("Ah 7c 7d 2s 9h", "3c Kd Ks 4h 5d");
  StreetAssessment a;
  // On street 0 each side shows one up card. The whole hand adds the computer's hole card.
  StreetEvaluation e = EvaluateStreet(cards, 0, a);  // 7 against K; whole A-7
  EXPECT_EQ(e.Result, kSecond);
  EXPECT_EQ(a.UpResult, kSecond);
  EXPECT_EQ(a.WholeResult, kFirst);  // the whole hand's first slot, the ace, beats the king
  EXPECT_EQ(a.UpCategoryDiff, 0);
  // The high differences are computer minus player: up 7 against K, and whole ace (14) against K.
  EXPECT_EQ(a.UpHighDiff, 7 - 13);
  EXPECT_EQ(a.WholeHighDiff, 14 - 13);
  EXPECT_EQ(a.WholeAvgDiff.Value(), (14 + 7) / 2.0 - 13);
  EXPECT_FALSE(a.PlayerShowsGroups);

  e = EvaluateStreet(cards, 1, a);  // 7-7 against K-K
  EXPECT_EQ(e.Result, kSecond);
  EXPECT_TRUE(a.PlayerShowsGroups);
  EXPECT_EQ(a.UpCategoryDiff, 0);
  EXPECT_EQ(a.WholeCategoryDiff, 0);
  EXPECT_EQ(e.ComputerWhole.Category, Pair);
}

TEST(EvaluateStreet, ShowdownComparesWholeHandsAndLeavesTheRestAlone) {
  const DealtCardArray cards = Deal("Ah 7c 7d 2s 9h", "3c Kd Ks 4h 5d");
  StreetAssessment a;
  // Values that EvaluateStreet would not produce mark which fields the showdown street writes.
  // Only UpCategoryDiff and PlayerShowsGroups change.
  a.UpResult = static_cast<HandOrder>(11);
  a.WholeResult = static_cast<HandOrder>(12);
  a.WholeCategoryDiff = 13;
  a.UpHighDiff = 14;
  a.WholeHighDiff = 15;
  a.WholeAvgDiff = Real48::Round(2.5L);
  a.ComputerAvailable = 16;
  const StreetEvaluation e = EvaluateStreet(cards, 4, a);
  EXPECT_EQ(e.Result, kSecond);  // kings beat sevens
  EXPECT_EQ(a.UpCategoryDiff, 0);
  EXPECT_TRUE(a.PlayerShowsGroups);
  EXPECT_EQ(a.UpResult, static_cast<HandOrder>(11));
  EXPECT_EQ(a.WholeResult, static_cast<HandOrder>(12));
  EXPECT_EQ(a.WholeCategoryDiff, 13);
  EXPECT_EQ(a.UpHighDiff, 14);
  EXPECT_EQ(a.WholeHighDiff, 15);
  EXPECT_EQ(a.WholeAvgDiff.Value(), 2.5);
  EXPECT_EQ(a.ComputerAvailable, 16);

  StreetAssessment untouched = a;
  // Street 5 leaves even those two fields alone.
  EvaluateStreet(cards, 5, a);
  EXPECT_EQ(a.UpResult, untouched.UpResult);
  EXPECT_EQ(a.UpCategoryDiff, untouched.UpCategoryDiff);
}

}  // namespace
}  // namespace durorave
