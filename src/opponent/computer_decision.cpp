#include "opponent/computer_decision.h"

#include <algorithm>
#include <cmath>

namespace durorave {

namespace {

// The base value of a hand whose category differs from what the player shows,
// by the up-card result U and the whole-hand result W.
int32_t CategoryBase(HandOrder up, HandOrder whole) {
  constexpr HandOrder kMine = HandOrder::FirstHigher;
  constexpr HandOrder kTheirs = HandOrder::SecondHigher;
  constexpr HandOrder kEqual = HandOrder::Equal;
  if (up == kTheirs && whole == kMine) return 100;
  if (up == kMine && whole == kMine) return 75;
  if (up == kEqual && whole == kMine) return 60;
  if (up == kEqual && whole == kTheirs) return 55;
  if (up == kTheirs && whole == kEqual) return 45;
  if (up == kTheirs && whole == kTheirs) return 20;
  return 50;
}

struct Thresholds {
  int32_t Raise;
  int32_t Follow;
  int32_t Bet;
};

Thresholds StreetThresholds(int32_t street) {
  switch (street) {
    case 1:
      return {75, 10, 70};
    case 2:
      return {60, 30, 60};
    case 3:
      return {60, 40, 45};
    case 4:
      return {70, 25, 30};
    default:
      return {60, 40, 50};
  }
}

// A larger stake against the computer's money makes it harder to follow and
// to bet. The ratio is an IEEE division: a bankroll of -1 gives NaN or +inf.
long double StakeFactor(int32_t toFollow, int32_t computerMoney) {
  const long double ratio =
      static_cast<long double>(toFollow) / (static_cast<long double>(computerMoney) + 1.0L);
  if (ratio > 0.5L) return 1.3L;
  if (ratio > 0.25L) return 1.2L;
  if (ratio > 0.125L) return 1.1L;
  if (ratio > 0.03125L) return 0.9L;
  if (ratio > 0.015625L) return 0.8L;
  return 0.7L;
}

// Products are taken in 80-bit extended precision and truncated, which is
// what makes Trunc(90 x 1.3) come out as 116.
int32_t Scale(int32_t value, long double factor) {
  return static_cast<int32_t>(std::trunc(static_cast<long double>(value) * factor));
}

int32_t CandidateIndex(int32_t draw) {
  static constexpr int32_t kIndex[20] = {0, 1, 2, 3, 4, 5, 0, 0, 1, 1,
                                         1, 3, 3, 3, 4, 4, 2, 2, 2, 2};
  return kIndex[draw];
}

}  // namespace

int32_t ComputerHandValue(const StreetAssessment& a, int32_t street) {
  const HandOrder up = a.UpResult;
  const HandOrder whole = a.WholeResult;
  int32_t v;
  if (a.UpCategoryDiff != 0 || a.WholeCategoryDiff != 0) {
    const int32_t c = CategoryBase(up, whole);
    const int32_t s = a.UpCategoryDiff + a.WholeCategoryDiff;
    v = s > 0 ? c * s : s < 0 ? c / -s : c;
  } else {
    v = 50 + 2 * (a.UpHighDiff + a.WholeHighDiff);
  }
  v += static_cast<int32_t>(std::trunc(a.WholeAvgDiff.Value() * 1.5));
  if (a.PlayerShowsGroups && street >= 2 && street <= 4) {
    if (whole == HandOrder::SecondHigher)
      v /= 2;
    else if (whole == HandOrder::FirstHigher)
      v *= 5;
  }
  if (street == 4 && up == HandOrder::SecondHigher && whole == HandOrder::SecondHigher) v = 0;
  return v;
}

ComputerDecision DecideComputerMove(const DecisionInput& in, RandomSource& random) {
  const int32_t v = ComputerHandValue(in.Assessment, in.Street);

  Thresholds t = StreetThresholds(in.Street);
  const long double k = StakeFactor(in.ToFollow, in.ComputerMoney);
  t.Follow = Scale(t.Follow, k);
  t.Bet = Scale(t.Bet, k);

  using enum ComputerAction;
  ComputerAction action;
  if (in.Mode == DecisionMode::AnswerStake) {
    action = v > t.Raise ? Raise : v > t.Follow ? Follow : Drop;
  } else {
    action = v > t.Bet ? Follow : Drop;
    if ((in.Street == 1 && in.ComputerBetTotal > 100) ||
        (in.Street == 2 && in.ComputerBetTotal > 5000))
      action = Follow;
  }

  int32_t b = std::min(in.PlayerMoney, in.Assessment.ComputerAvailable);
  if (in.PlayerMoney < 500) b += 300;
  // Only an ante that drove a bankroll below 0 can make the base negative.
  b = std::max(b, 0);

  const int32_t candidates[6] = {Scale(b, 0.4L), Scale(b, 0.7L), b,
                                 Scale(b, 1.3L), Scale(b, 1.6L), 5 * b};
  const int32_t chosen = candidates[CandidateIndex(Random(random, 20))];

  int32_t range;
  if (v > 100)
    range = Scale(chosen, 1.1L);
  else if (v > 80)
    range = chosen / 10;
  else if (v > 50)
    range = chosen / 30;
  else if (v > 20)
    range = chosen / 50;
  else
    range = b / 200;

  return {v, b, {action, Random(random, range) + 1}};
}

}  // namespace durorave
