#include "table/hand_history_csv.h"

#include <gtest/gtest.h>

namespace durorave::test {
namespace {

HistoryRound FoldedRound() {
  HistoryRound round;
  round.Match = 2;
  round.Number = 3;
  round.Ante = 5;
  round.PlayerHole = {14, 4};
  round.ComputerHole = Card{10, 1};
  round.Streets = {
      {.Number = 1,
       .ComputerUp = {13, 3},
       .PlayerUp = {2, 2},
       .Moves =
           {{HandSide::Computer, MoveKind::Bet, 50, {"我下注 $%1\r輪到你", {"50"}}, 60, 9945, 9995},
            {HandSide::Player, MoveKind::Raise, 20, {}, 130, 9945, 9925},
            {HandSide::Computer, MoveKind::Follow, 20, {"好，我跟"}, 150, 9925, 9925}}},
      {.Number = 2,
       .ComputerUp = {11, 4},
       .PlayerUp = {1, 1},
       .Moves = {{HandSide::Player, MoveKind::AllIn, 9905, {}, 10055, 9925, 20},
                 {HandSide::Computer, MoveKind::Fold, 0, {"你話 \"得\"，就得"}, 10055, 9925, 20}}}};
  round.Result = RoundResult::ComputerFolded;
  round.Pot = 150;
  round.ComputerMoney = 9925;
  round.PlayerMoney = 10075;
  return round;
}

TEST(HandHistoryCsv, OneLinePerActionWithItsRoundStreetAndCards) {
  HandHistory history;
  history.PlayerName = "陳, 大文";
  history.Matches = {{.Number = 2, .End = MatchEnd::Playing, .Rounds = {FoldedRound()}}};
  EXPECT_EQ(HistoryCsv(history),
            "player,match,round,street,action,side,kind,amount,said,pot,computer money,"
            "player money,computer up,player up,player hole,computer hole,result\r\n"
            "\"陳, 大文\",2,3,1,1,computer,bet,50,\"我下注 $50\r輪到你\",60,9945,9995,Kh,2c,As,Td,"
            "computer folded\r\n"
            "\"陳, 大文\",2,3,1,2,player,raise,20,,130,9945,9925,Kh,2c,As,Td,computer folded\r\n"
            "\"陳, 大文\",2,3,1,3,computer,follow,20,好，我跟,150,9925,9925,Kh,2c,As,Td,"
            "computer folded\r\n"
            "\"陳, 大文\",2,3,2,4,player,all-in,9905,,10055,9925,20,Js,Ad,As,Td,computer folded\r\n"
            "\"陳, 大文\",2,3,2,5,computer,fold,0,\"你話 \"\"得\"\"，就得\",10055,9925,20,Js,Ad,As,"
            "Td,computer folded\r\n");
}

TEST(HandHistoryCsv, AHiddenHoleCardAndARoundWithoutActionsWriteNothingOfThem) {
  HistoryRound round = FoldedRound();
  round.ComputerHole.reset();
  round.Streets.resize(1);
  round.Streets[0].Moves.resize(1);
  round.Result = RoundResult::InPlay;
  HistoryRound dealtOnly = round;
  dealtOnly.Streets.clear();
  HandHistory history;
  history.PlayerName = "ANN";
  history.Matches = {{.Number = 1, .End = MatchEnd::Playing, .Rounds = {dealtOnly, round}}};
  EXPECT_EQ(HistoryCsv(history),
            HistoryCsvHeading() +
                "ANN,2,3,1,1,computer,bet,50,\"我下注 $50\r輪到你\",60,9945,9995,Kh,2c,As,,"
                "in play\r\n");
}

}  // namespace
}  // namespace durorave::test
