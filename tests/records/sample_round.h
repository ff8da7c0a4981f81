#pragma once

#include <string_view>

#include "records/round_record.h"
#include "support/card_notation.h"

namespace durorave::test {

inline Card C(std::string_view text) { return Deal(text)[1]; }

// A round with every part filled: streets, moves of both sides with words
// and values (one of them empty), both hands, the hole card seen.
inline HistoryRound SampleRound(int32_t match, int32_t number) {
  HistoryRound round;
  round.Match = match;
  round.Number = number;
  round.Ante = 5;
  round.DealSeed = 4000000000u;
  round.PlayerHole = C("Ah");
  round.ComputerHoleDealt = C("Td");
  round.ComputerHole = C("Td");
  round.Streets = {
      {.Number = 1,
       .ComputerUp = C("9c"),
       .PlayerUp = C("2s"),
       .Moves =
           {{HandSide::Computer, MoveKind::Bet, 40, {"我下注 $%1\r輪到你", {"40"}}, 50, 9955, 9995},
            {HandSide::Player, MoveKind::Follow, 40, {}, 90, 9955, 9955}}},
      {.Number = 2,
       .ComputerUp = C("Kc"),
       .PlayerUp = C("Ks"),
       .Moves = {{HandSide::Player, MoveKind::Bet, 10, {"%1", {""}}, 100, 9955, 9945}}},
  };
  round.Result = RoundResult::PlayerWins;
  round.Said = {"哎唷，可惜\r𠍾面 $%1 都歸你", {"100"}};
  round.ComputerHand = ShownHand{HandCategory::AllSingles, {13, 10, 9, 5, 3}};
  round.PlayerHand = ShownHand{HandCategory::Pair, {13, 13, 14, 2, 4}};
  round.Pot = 100;
  round.ComputerMoney = 9955;
  round.PlayerMoney = 10045;
  return round;
}

}  // namespace durorave::test
