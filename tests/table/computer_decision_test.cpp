#include <gtest/gtest.h>

#include <cmath>

#include "table/computer_turn.h"

namespace durorave {
namespace {

using enum ComputerAction;

// Mode 3 answers a stake of the player's; the driver's other numbers only follow.
DecisionMode ModeOf(int mode) {
  return mode == 3 ? DecisionMode::AnswerStake : DecisionMode::BetOrDrop;
}

// An assessment of equal categories, so that V = 50 + 2 x high + Trunc(1.5 x avg);
// an odd V takes an average difference of 1.0.
StreetAssessment ValueOf(int32_t v) {
  StreetAssessment a;
  const bool odd = (v - 50) % 2 != 0;
  a.UpHighDiff = odd ? (v - 51) / 2 : (v - 50) / 2;
  if (odd) a.WholeAvgDiff = Real48::Round(1.0L);
  return a;
}

GameState Game(int32_t street, int32_t value, int32_t toFollow = 0, int32_t computerMoney = 9999) {
  GameState game;
  game.Street = street;
  game.ToFollow = toFollow;
  game.ComputerMoney = computerMoney;
  game.PlayerMoney = 10000;
  game.Assessment = ValueOf(value);
  game.Assessment.ComputerAvailable = 9999;
  return game;
}

ComputerAction Decide(GameState game, int mode) {
  ComputerDecide(game, ModeOf(mode));
  EXPECT_EQ(game.ComputerValue,
            game.Assessment.UpHighDiff * 2 + 50 +
                static_cast<int32_t>(std::trunc(game.Assessment.WholeAvgDiff.Value() * 1.5)));
  return game.Move.Action;
}

// ---- Hand value ----

struct HandValueCase {
  const char* name;
  int32_t street;
  bool groups;
  int32_t up, whole, upCategory, wholeCategory, upHigh, wholeHigh;
  long double avg;
  int32_t value;
};

class HandValue : public ::testing::TestWithParam<HandValueCase> {};

TEST_P(HandValue, ComesFromTheAssessment) {
  const HandValueCase& c = GetParam();
  GameState game;
  game.Street = c.street;
  StreetAssessment& a = game.Assessment;
  a.PlayerShowsGroups = c.groups;
  a.UpResult = static_cast<HandOrder>(c.up);
  a.WholeResult = static_cast<HandOrder>(c.whole);
  a.UpCategoryDiff = c.upCategory;
  a.WholeCategoryDiff = c.wholeCategory;
  a.UpHighDiff = c.upHigh;
  a.WholeHighDiff = c.wholeHigh;
  a.WholeAvgDiff = Real48::Round(c.avg);
  EXPECT_EQ(ComputerHandValue(game.Assessment, game.Street), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandValue,
    ::testing::Values(
        // The base c by up-card and whole-hand result, with s = 1.
        HandValueCase{"PlayerUpComputerWhole", 1, 0, 2, 1, 1, 0, 0, 0, 0, 100},
        HandValueCase{"ComputerBoth", 1, 0, 1, 1, 0, 1, 0, 0, 0, 75},
        HandValueCase{"EqualUpComputerWhole", 1, 0, 0, 1, 1, 0, 0, 0, 0, 60},
        HandValueCase{"EqualUpPlayerWhole", 1, 0, 0, 2, 1, 0, 0, 0, 0, 55},
        HandValueCase{"ComputerUpEqualWhole", 1, 0, 1, 0, 1, 0, 0, 0, 0, 50},
        HandValueCase{"PlayerUpEqualWhole", 1, 0, 2, 0, 1, 0, 0, 0, 0, 45},
        HandValueCase{"PlayerBoth", 1, 0, 2, 2, 1, 0, 0, 0, 0, 20},
        HandValueCase{"ComputerUpPlayerWhole", 1, 0, 1, 2, 1, 0, 0, 0, 0, 50},
        HandValueCase{"AllEqual", 1, 0, 0, 0, 0, 1, 0, 0, 0, 50},
        // s > 1 multiplies, s < 0 divides toward zero, s = 0 keeps c.
        HandValueCase{"SumTwo", 2, 0, 1, 1, 1, 1, 0, 0, 0, 150},
        HandValueCase{"SumMinusThree", 2, 0, 1, 1, -1, -2, 0, 0, 0, 25},
        HandValueCase{"SumMinusTwoOfFiftyFive", 2, 0, 0, 2, -1, -1, 0, 0, 0, 27},
        HandValueCase{"SumZeroStreetOne", 1, 0, 2, 1, -1, 1, 0, 0, 2.0L, 103},
        // Equal categories: the high cards count twice, the average one and a half times.
        HandValueCase{"HighCards", 2, 0, 1, 1, 0, 0, 3, 4, 0, 64},
        HandValueCase{"EqualHighCards", 2, 0, 0, 0, 0, 0, 0, 0, 1.25L, 51},
        HandValueCase{"NegativeAverageTruncatesTowardZero", 2, 0, 0, 0, 0, 0, 0, 0, -1.5L, 48},
        HandValueCase{"CanGoNegative", 2, 0, 2, 2, 0, 0, -20, -20, -4, -36},
        // The player shows a group on streets 2 to 4.
        HandValueCase{"GroupsAndBetterWholeTimesFive", 3, 1, 2, 1, -1, 0, 0, 0, 1.0L, 505},
        HandValueCase{"GroupsAndWorseWholeHalved", 3, 1, 2, 2, -1, -1, 0, 0, 0, 5},
        HandValueCase{"GroupsHalveTowardZero", 2, 1, 0, 2, 0, 0, -20, -20, -5.0L, -18},
        HandValueCase{"GroupsOnStreetOneIgnored", 1, 1, 2, 1, -1, 0, 0, 0, 0, 100},
        // Street 4, beaten on both counts: nothing.
        HandValueCase{"StreetFourBeaten", 4, 0, 2, 2, 0, 0, 5, 5, 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Thresholds ----

// One stake ratio per factor 1.3, 1.2, 1.1, 0.9, 0.8, 0.7.
constexpr int32_t kToFollowForFactor[6] = {6000, 3000, 2000, 1000, 200, 0};

struct ThresholdRow {
  int32_t street;
  int32_t raise;
  int32_t follow[6];
  int32_t bet[6];
};

class ScaledThresholds : public ::testing::TestWithParam<ThresholdRow> {};

// Each cell: at the threshold the computer drops, one above it acts.
TEST_P(ScaledThresholds, EveryCell) {
  const ThresholdRow& row = GetParam();
  for (int column = 0; column < 6; ++column) {
    const int32_t toFollow = kToFollowForFactor[column];
    SCOPED_TRACE("factor column " + std::to_string(column));
    EXPECT_EQ(Decide(Game(row.street, row.follow[column], toFollow), 3), Drop);
    EXPECT_EQ(Decide(Game(row.street, row.follow[column] + 1, toFollow), 3), Follow);
    EXPECT_EQ(Decide(Game(row.street, row.bet[column], toFollow), 2), Drop);
    EXPECT_EQ(Decide(Game(row.street, row.bet[column] + 1, toFollow), 2), Follow);
    // The raise threshold is not scaled.
    EXPECT_EQ(Decide(Game(row.street, row.raise, toFollow), 3), Follow);
    EXPECT_EQ(Decide(Game(row.street, row.raise + 1, toFollow), 3), Raise);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScaledThresholds,
    ::testing::Values(ThresholdRow{1, 75, {13, 12, 11, 9, 8, 7}, {91, 84, 77, 63, 56, 49}},
                      ThresholdRow{2, 60, {39, 36, 33, 27, 24, 21}, {78, 72, 66, 54, 48, 42}},
                      ThresholdRow{3, 60, {52, 48, 44, 36, 32, 28}, {58, 54, 49, 40, 36, 31}},
                      ThresholdRow{4, 70, {32, 30, 27, 22, 20, 17}, {39, 36, 33, 27, 24, 21}},
                      ThresholdRow{0, 60, {52, 48, 44, 36, 32, 28}, {65, 60, 55, 45, 40, 35}},
                      ThresholdRow{5, 60, {52, 48, 44, 36, 32, 28}, {65, 60, 55, 45, 40, 35}}),
    [](const auto& info) { return "Street" + std::to_string(info.param.street); });

TEST(StakeRatio, ALimitItselfTakesTheRowBelow) {
  // 5000 / (9999 + 1) is exactly 0.5: factor 1.2, street 1 bet threshold 84.
  EXPECT_EQ(Decide(Game(1, 85, 5000), 2), Follow);
  EXPECT_EQ(Decide(Game(1, 84, 5000), 2), Drop);
}

TEST(StakeRatio, ABankrollOfMinusOneDividesByZero) {
  // 0 / 0 is NaN and exceeds no limit: factor 0.7, threshold 49.
  EXPECT_EQ(Decide(Game(1, 50, 0, -1), 2), Follow);
  EXPECT_EQ(Decide(Game(1, 49, 0, -1), 2), Drop);
  // 5 / 0 is +inf: factor 1.3, threshold 91.
  EXPECT_EQ(Decide(Game(1, 92, 5, -1), 2), Follow);
  EXPECT_EQ(Decide(Game(1, 91, 5, -1), 2), Drop);
}

TEST(Overrides, TheMatchsBetTotalMakesTheComputerBet) {
  struct Case {
    int32_t street, betTotal, mode;
    ComputerAction action;
  } cases[] = {{1, 150, 2, Follow}, {1, 100, 2, Drop},   {2, 5001, 2, Follow},
               {2, 5000, 2, Drop},  {3, 99999, 2, Drop}, {1, 150, 3, Drop},
               {2, 9000, 3, Drop},  {1, 150, 0, Follow}, {1, 150, 7, Follow}};
  for (const Case& c : cases) {
    GameState game = Game(c.street, 0);
    game.ComputerBetTotal = c.betTotal;
    ComputerDecide(game, ModeOf(c.mode));
    EXPECT_EQ(game.Move.Action, c.action)
        << "street " << c.street << " total " << c.betTotal << " mode " << c.mode;
  }
}

// ---- Base and amount ----

// A state whose first draw below 20 is r.
uint32_t StateDrawing(int32_t r) {
  for (uint32_t s = 0;; ++s) {
    RandomSource probe{s};
    if (Random(probe, 20) == r) return s;
  }
}

// The amount the second draw gives for range n.
int32_t SecondDraw(uint32_t state, int32_t n) {
  RandomSource source{state};
  Random(source, 20);
  return Random(source, n) + 1;
}

TEST(BetBase, SmallerOfPlayerMoneyAndWhatTheComputerCanStake) {
  struct Case {
    int32_t playerMoney, available, base;
  } cases[] = {{10000, 9000, 9000}, {600, 9000, 600}, {0, 5000, 300}, {0, 0, 300},
               {499, 9000, 799},    {10000, 0, 0},    {10000, -5, 0}, {-2, 19992, 298}};
  for (const Case& c : cases) {
    GameState game = Game(2, 60);
    game.PlayerMoney = c.playerMoney;
    game.Assessment.ComputerAvailable = c.available;
    ComputerDecide(game, ModeOf(2));
    EXPECT_EQ(game.BetBase, c.base) << c.playerMoney << " / " << c.available;
    if (c.base == 0) {
      EXPECT_EQ(game.Move.Amount, 1);
    }
  }
}

// Street 2, mode 2, nothing to follow, 9000 against 10000; the computer shows a
// pair and its whole hand is better too.
TEST(WorkedExample, ABetOfUpToTenPercentMoreThanTheChosenCandidate) {
  const int32_t ranges[6] = {3960, 6930, 9900, 12870, 15840, 49500};  // Trunc(Ai x 1.1)
  const int32_t firstDrawOfIndex[6] = {0, 1, 2, 3, 4, 5};
  for (int i = 0; i < 6; ++i) {
    GameState game;
    game.Street = 2;
    game.ComputerMoney = 9000;
    game.PlayerMoney = 10000;
    StreetAssessment& a = game.Assessment;
    a.UpResult = HandOrder::FirstHigher;
    a.UpCategoryDiff = 1;
    a.WholeResult = HandOrder::FirstHigher;
    a.WholeCategoryDiff = 1;
    a.WholeAvgDiff = Real48::Round(1.0L);
    a.ComputerAvailable = 9000;
    const uint32_t state = StateDrawing(firstDrawOfIndex[i]);
    game.Random.State = state;
    ComputerDecide(game, ModeOf(2));
    EXPECT_EQ(game.ComputerValue, 151);
    EXPECT_EQ(game.Move.Action, Follow);
    EXPECT_EQ(game.BetBase, 9000);
    EXPECT_EQ(game.Move.Amount, SecondDraw(state, ranges[i])) << "candidate " << i;
  }
}

TEST(Candidates, EveryDrawMapsToItsCandidate) {
  // B = 1000, V = 101: the range is Trunc(Ai x 1.1) of 400, 700, 1000, 1300, 1600, 5000.
  const int32_t ranges[6] = {440, 770, 1100, 1430, 1760, 5500};
  const int32_t indexOfDraw[20] = {0, 1, 2, 3, 4, 5, 0, 0, 1, 1, 1, 3, 3, 3, 4, 4, 2, 2, 2, 2};
  for (int32_t r = 0; r < 20; ++r) {
    GameState game = Game(1, 101);
    game.Assessment.ComputerAvailable = 1000;
    const uint32_t state = StateDrawing(r);
    game.Random.State = state;
    ComputerDecide(game, ModeOf(2));
    EXPECT_EQ(game.Move.Amount, SecondDraw(state, ranges[indexOfDraw[r]])) << "draw " << r;
  }
}

TEST(Candidates, ExtendedPrecisionMakesNinetyTimesOnePointThree116) {
  // With B = 90 the fourth candidate is 116, not 117; V > 100 draws below
  // Trunc(116 x 1.1) = 127 (117 would give 128).
  uint32_t state = 0;
  for (uint32_t s = 0;; ++s) {
    RandomSource probe{s};
    if (Random(probe, 20) != 3) continue;
    if (SecondDraw(s, 127) == SecondDraw(s, 128)) continue;
    state = s;
    break;
  }
  GameState game = Game(1, 101);
  game.Assessment.ComputerAvailable = 90;
  game.Random.State = state;
  ComputerDecide(game, ModeOf(2));
  EXPECT_EQ(game.BetBase, 90);
  EXPECT_EQ(game.Move.Amount, SecondDraw(state, 127));
}

TEST(Amount, TheRangeShrinksWithTheHandValue) {
  // B = 9000, index 2 (A2 = 9000).
  const struct {
    int32_t value, range;
  } cases[] = {{101, 9900}, {100, 900}, {81, 900}, {80, 300}, {51, 300},
               {50, 180},   {21, 180},  {20, 45},  {-30, 45}};
  const uint32_t state = StateDrawing(2);
  for (const auto& c : cases) {
    GameState game = Game(3, c.value);
    game.Assessment.ComputerAvailable = 9000;
    game.Random.State = state;
    ComputerDecide(game, ModeOf(3));
    EXPECT_EQ(game.Move.Amount, SecondDraw(state, c.range)) << "V " << c.value;
  }
}

TEST(Amount, AlwaysTwoDrawsAndAtLeastOne) {
  for (int32_t value : {-40, 0, 30, 60, 90, 200}) {
    GameState game = Game(2, value);
    game.Assessment.ComputerAvailable = 0;
    game.PlayerMoney = 600;
    game.Random.State = 12345;
    RandomSource expected{12345};
    Random(expected, 20);
    Random(expected, 1);
    ComputerDecide(game, ModeOf(2));
    EXPECT_EQ(game.Random.State, expected.State) << "V " << value;
    EXPECT_EQ(game.Move.Amount, 1) << "V " << value;
  }
}

}  // namespace
}  // namespace durorave
