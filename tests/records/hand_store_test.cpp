#include "records/hand_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/card_notation.h"
#include "support/temporary_directory.h"

namespace durorave::test {
namespace {

Card C(std::string_view text) { return Deal(text)[1]; }

// A round with every part filled: streets, moves of both sides with words
// and values (one of them empty), both hands, the hole card seen.
HistoryRound FullRound(int32_t match, int32_t number) {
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

class HandStoreTest : public ::testing::Test {
 protected:
  TemporaryDirectory dir;
  std::string path = (dir.path() / kHandStoreFileName).string();
};

TEST_F(HandStoreTest, RoundsReadBackAsStoredByVisitPlayerAndAll) {
  HandStore store(path);
  const PlayerId ann = store.RegisterPlayer("ANN", 100);
  const PlayerId bob = store.RegisterPlayer("BOB", 101);
  const VisitId first = store.BeginVisit(ann, 200);
  const VisitId second = store.BeginVisit(bob, 300);
  const VisitId third = store.BeginVisit(ann, 400);
  HistoryRound folded = FullRound(1, 2);
  folded.ComputerHole.reset();
  folded.ComputerHand.reset();
  folded.PlayerHand.reset();
  folded.Result = RoundResult::PlayerFolded;
  store.StoreRound(first, 210, FullRound(1, 1));
  store.StoreRound(second, 310, FullRound(1, 1));
  store.StoreRound(first, 220, folded);
  store.StoreRound(third, 410, FullRound(2, 1));

  const std::vector<StoredRound> all = store.ReadRounds();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0], (StoredRound{ann, "ANN", first, 210, FullRound(1, 1)}));
  EXPECT_EQ(all[1], (StoredRound{ann, "ANN", first, 220, folded}));
  EXPECT_EQ(all[2], (StoredRound{bob, "BOB", second, 310, FullRound(1, 1)}));
  EXPECT_EQ(all[3], (StoredRound{ann, "ANN", third, 410, FullRound(2, 1)}));
  EXPECT_EQ(store.ReadRounds({.Player = ann, .Visit = {}}).size(), 3u);
  EXPECT_EQ(store.ReadRounds({.Player = {}, .Visit = first}).size(), 2u);
  EXPECT_EQ(store.ReadRounds({.Player = bob, .Visit = first}).size(), 0u);
  EXPECT_EQ(store.Visits(ann), (std::vector<StoredVisit>{{first, ann, 200}, {third, ann, 400}}));
}

TEST_F(HandStoreTest, ARoundStoredAgainReplacesItself) {
  HandStore store(path);
  const VisitId visit = store.BeginVisit(store.CurrentPlayer("ANN"), 1);
  HistoryRound round = FullRound(1, 1);
  round.ComputerHole.reset();
  store.StoreRound(visit, 5, round);
  round.ComputerHole = round.ComputerHoleDealt;
  store.StoreRound(visit, 6, round);
  const std::vector<StoredRound> rounds = store.ReadRounds();
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(rounds[0].Round, round);
}

// A name registered again is a new player; the name's rounds from then on
// are the new registration's, the old ones stay the old player's.
TEST_F(HandStoreTest, ARegistrationIsANewPlayerUnderTheSameName) {
  HandStore store(path);
  const PlayerId first = store.CurrentPlayer("ANN");
  EXPECT_EQ(store.CurrentPlayer("ANN"), first);
  store.StoreRound(store.BeginVisit(first, 1), 2, FullRound(1, 1));
  const PlayerId second = store.RegisterPlayer("ANN", 50);
  EXPECT_NE(second, first);
  EXPECT_EQ(store.CurrentPlayer("ANN"), second);
  store.StoreRound(store.BeginVisit(second, 60), 61, FullRound(1, 1));
  EXPECT_EQ(store.ReadRounds({.Player = first, .Visit = {}}).size(), 1u);
  EXPECT_EQ(store.ReadRounds({.Player = second, .Visit = {}}).size(), 1u);
  EXPECT_EQ(store.FindCurrentPlayer("ANN"), (StoredPlayer{second, "ANN", 50}));
  EXPECT_EQ(store.Players(), (std::vector<StoredPlayer>{{first, "ANN", 0}, {second, "ANN", 50}}));
}

}  // namespace
}  // namespace durorave::test
