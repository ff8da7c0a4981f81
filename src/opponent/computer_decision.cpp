#include "opponent/computer_decision.h"

#include <algorithm>
#include <cmath>

namespace durorave {

namespace {

// The base value of a hand whose category differs from what the player shows,
// by the up-card result U and the whole-hand result W.
int32_t CategoryBase(int32_t up, int32_t whole) {
  if (up == 2 && whole == 1) return 100;
  if (up == 1 && whole == 1) return 75;
  if (up == 0 && whole == 1) return 60;
  if (up == 0 && whole == 2) return 55;
  if (up == 2 && whole == 0) return 45;
  if (up == 2 && whole == 2) return 20;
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

int32_t ComputerHandValue(GameState& game) {
  const StreetAssessment& a = game.Assessment;
  const int32_t up = a.UpResult;
  const int32_t whole = a.WholeResult;
  int32_t v;
  if (a.UpCategoryDiff != 0 || a.WholeCategoryDiff != 0) {
    const int32_t c = CategoryBase(up, whole);
    const int32_t s = a.UpCategoryDiff + a.WholeCategoryDiff;
    v = s > 0 ? c * s : s < 0 ? c / -s : c;
  } else {
    v = 50 + 2 * (a.UpHighDiff + a.WholeHighDiff);
  }
  v += static_cast<int32_t>(std::trunc(a.WholeAvgDiff.Value() * 1.5));
  if (a.PlayerShowsGroups == 1 && game.Street >= 2 && game.Street <= 4) {
    if (whole == 2)
      v /= 2;
    else if (whole == 1)
      v *= 5;
  }
  if (game.Street == 4 && up == 2 && whole == 2) v = 0;
  game.ComputerValue = v;
  return v;
}

void ComputerDecide(GameState& game, int mode) {
  const int32_t v = ComputerHandValue(game);

  Thresholds t = StreetThresholds(game.Street);
  const long double k = StakeFactor(game.ToFollow, game.ComputerMoney);
  t.Follow = Scale(t.Follow, k);
  t.Bet = Scale(t.Bet, k);

  uint8_t action;
  if (mode == 3) {
    action = v > t.Raise ? Raise : v > t.Follow ? Follow : Drop;
  } else {
    action = v > t.Bet ? Follow : Drop;
    if ((game.Street == 1 && game.ComputerBetTotal > 100) ||
        (game.Street == 2 && game.ComputerBetTotal > 5000))
      action = Follow;
  }

  int32_t b = std::min(game.PlayerMoney, game.Assessment.ComputerAvailable);
  if (game.PlayerMoney < 500) b += 300;
  // Only an ante that drove a bankroll below 0 can make the base negative.
  b = std::max(b, 0);
  game.BetBase = b;

  const int32_t candidates[6] = {Scale(b, 0.4L), Scale(b, 0.7L), b,
                                 Scale(b, 1.3L), Scale(b, 1.6L), 5 * b};
  const int32_t chosen = candidates[CandidateIndex(Random(game.Random, 20))];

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

  game.Move.Action = action;
  game.Move.Amount = Random(game.Random, range) + 1;
}

}  // namespace durorave
