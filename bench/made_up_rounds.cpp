#include "made_up_rounds.h"

#include "core/deal.h"
#include "core/random_source.h"

namespace durorave {

namespace {

constexpr int kRoundsPerMatch = 10;

HistoryRound MadeUpRound(RandomSource& random, int32_t match, int32_t number) {
  const DealtCardArray cards = DealTenCards(random);
  HistoryRound round;
  round.Match = match;
  round.Number = number;
  round.Ante = 5;
  round.DealSeed = random.State;
  round.PlayerHole = cards[6];
  round.ComputerHoleDealt = cards[1];
  const int32_t streets = 1 + Random(random, 4);
  for (int32_t s = 1; s <= streets; ++s) {
    HistoryStreet street{
        .Number = s, .ComputerUp = cards[1 + s], .PlayerUp = cards[6 + s], .Moves = {}};
    street.Moves.push_back({.Side = HandSide::Computer,
                            .Kind = MoveKind::Bet,
                            .Amount = 50,
                            .Said = {},
                            .Pot = 110,
                            .ComputerMoney = 9945,
                            .PlayerMoney = 9995});
    street.Moves.push_back({.Side = HandSide::Player,
                            .Kind = MoveKind::Follow,
                            .Amount = 50,
                            .Said = {},
                            .Pot = 160,
                            .ComputerMoney = 9945,
                            .PlayerMoney = 9945});
    round.Streets.push_back(street);
  }
  round.Result = static_cast<RoundResult>(1 + Random(random, 5));
  if (round.Result != RoundResult::PlayerFolded) round.ComputerHole = cards[1];
  round.Pot = 10 + 100 * streets;
  round.PlayerMoney = number == kRoundsPerMatch ? 0 : 10000 + Random(random, 2000) - 1000;
  round.ComputerMoney = 20000 - round.PlayerMoney;
  return round;
}

}  // namespace

std::vector<StoredRound> MadeUpRounds(int count) {
  RandomSource random{12345};
  std::vector<StoredRound> rounds;
  rounds.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int32_t match = i / kRoundsPerMatch;
    rounds.push_back({.Player = 1,
                      .PlayerName = "BENCH",
                      .Visit = 1 + match / 5,
                      .Time = i,
                      .Round = MadeUpRound(random, match % 5 + 1, i % kRoundsPerMatch + 1)});
  }
  return rounds;
}

}  // namespace durorave
