
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/deal.h"
#include "platform/platform_error.h"
#include "records/player_registry.h"
#include "records/record_file.h"
#include "table/player_stakes.h"
#include "table/round_flow.h"
#include "table/table_screen.h"
#include "table_fixture.h"

namespace durorave::test {
namespace {

class TableCommands : public TableTest {
 protected:
  // From the match start to the computer's bet on street 1.
  void ToComputersBet() {
    Open();
    t.Do(BtRunGameClick);
    t.SetCards("Qs Kc 9d 3c 4d", "2h Jh Jd 7s 6c");
    t.Do(BtRunGameClick);
    ASSERT_EQ(t.game.BetState, BetState::ComputerBet);
    ASSERT_FALSE(t.game.ComputerAllIn);
  }
};

TEST_F(TableCommands, MatchStartSetsMoneyButtonsAndMusic) {
  t.screen = {640, 480};
  Open();
  EXPECT_TRUE(t.window.maximized);
  EXPECT_EQ(t.game.MatchNumber, 1);
  EXPECT_EQ(t.game.ComputerMoney, 10000);
  EXPECT_EQ(t.game.PlayerMoney, 10000);
  EXPECT_EQ(t.Text(Control::BtRunGame), "開始牌局");
  EXPECT_FALSE(t.Visible(Control::LabelPotMoney));
  for (int p = 1; p <= 10; ++p)
    EXPECT_TRUE(t.Visible(CardControl(p)) && !t.display.CardAt(p).FaceUp);
  EXPECT_EQ(t.game.Random.State, 45296789u);
  // The first match of the table starts the first track.
  EXPECT_EQ(t.game.MusicTrack, 0);
  EXPECT_EQ(std::filesystem::path(t.player.FileName()).filename(), "01.MID");
  EXPECT_EQ(t.player.Mode(), PlayerMode::Playing);
}

TEST_F(TableCommands, AMusicFailureEndsTheMatchStartWhenAllElseIsDone) {
  std::filesystem::remove("01.MID");
  TableContext context = t.Context();
  EXPECT_THROW(StartMatch(context), PlatformError);
  EXPECT_EQ(t.game.MatchNumber, 1);
  EXPECT_EQ(t.game.PlayerMoney, 10000);
  EXPECT_EQ(t.game.Random.State, 45296789u);
  EXPECT_EQ(t.Text(Control::BtRunGame), "開始牌局");
}

TEST_F(TableCommands, TheCutBeforeTheFirstDealDealsAgainFromAFullDeck) {
  Open();
  t.Do(BtRunGameClick);
  ASSERT_TRUE(t.display[MenuItem::CutCard].Enabled);
  RandomSource random = t.game.Random;
  const DealtCardArray expected = DealTenCards(random);

  t.Do(CutCardClick);
  EXPECT_EQ(t.window.events, std::vector<Event>(10, {{"pause", 100}}));
  EXPECT_EQ(t.game.DealtCards, expected);
  for (int p = 1; p <= 10; ++p) {
    EXPECT_FALSE(t.Visible(CardControl(p)));
    EXPECT_EQ(t.display.CardAt(p).FaceUp, p != 1 && p != 6);
    EXPECT_EQ(t.display.CardAt(p).Face, expected[p]);
  }
  EXPECT_TRUE(t.display[MenuItem::CutCard].Enabled);

  // Again, as often as the player likes; then the first deal disables it.
  t.Do(CutCardClick);
  EXPECT_EQ(t.window.events.size(), 20u);
  t.Do(BtRunGameClick);
  EXPECT_FALSE(t.display[MenuItem::CutCard].Enabled);
  const GameState dealt = t.game;
  t.window.events.clear();
  t.Do(CutCardClick);
  EXPECT_TRUE(t.window.events.empty());
  EXPECT_TRUE(SameGame(t.game, dealt));
}

TEST_F(TableCommands, TheCutDoesNothingBeforeTheFirstRound) {
  Open();
  const GameState before = t.game;
  t.Do(CutCardClick);
  EXPECT_TRUE(t.window.events.empty());
  EXPECT_TRUE(SameGame(t.game, before));
}

TEST_F(TableCommands, TheComputersHoleCardTurnsOnlyAfterAFold) {
  ToComputersBet();
  t.Do(Card1Click);
  EXPECT_FALSE(t.display.CardAt(1).FaceUp);
  t.Do(BtRunGameClick);  // the player folds
  ASSERT_EQ(t.Text(Control::BtRunGame), "玩下一局");
  t.Do(Card1Click);
  EXPECT_TRUE(t.display.CardAt(1).FaceUp);
  t.Do(Card1Click);
  EXPECT_FALSE(t.display.CardAt(1).FaceUp);
  // The next set-up ends it; the card is hidden and cannot be clicked.
  t.Do(BtRunGameClick);
  t.Do(Card1Click);
  EXPECT_FALSE(t.display.CardAt(1).FaceUp);
}

// The match ends at the set-up after the player folded: the cards are taken
// away while the round's street and the fold's leave to turn the computer's
// hole card stay. The hole card is not on the table, so it cannot turn.
TEST_F(TableCommands, TheHoleCardsStayAwayWhenTheMatchEndsAtASetUp) {
  Open();
  t.game.ComputerMoney = 19995;
  t.game.PlayerMoney = 5;
  t.Do(BtRunGameClick);
  t.SetCards("Qs Kc 9d 3c 4d", "2h Jh Jd 7s 6c");
  t.Do(BtRunGameClick);
  t.Do(BtRunGameClick);  // the player folds
  ASSERT_EQ(t.Text(Control::BtRunGame), "玩下一局");
  t.window.answers = {false};
  t.Do(BtRunGameClick);  // no money left: the match ends, the table closes
  ASSERT_TRUE(t.window.released);
  ASSERT_TRUE(t.game.RoundOpen && t.game.CanFlipComputerHole && t.game.Street == 1);
  const TableDisplay shown = t.display;
  for (auto* click : {Card1Click, Card6Click}) t.Do(click);
  EXPECT_TRUE(SameTable(t.display, shown));
  EXPECT_FALSE(t.history.Matches.back().Rounds.back().ComputerHole);
}

TEST_F(TableCommands, TheComputersHoleCardTurnsAfterTheComputerDrops) {
  Open();
  t.Do(BtRunGameClick);
  t.SetCards("2d 5c 9h 3c 4d", "Kh 5d 7s 8c Jc");
  t.Do(BtRunGameClick);
  ASSERT_EQ(t.Text(Control::BtRunGame), "OK");
  t.Do(Card1Click);
  EXPECT_TRUE(t.display.CardAt(1).FaceUp);
}

TEST_F(TableCommands, ThePlayersHoleCardTurnsFromTheFirstRoundOn) {
  Open();
  t.Do(Card6Click);
  EXPECT_FALSE(t.display.CardAt(6).FaceUp) << "before the first set-up";
  t.Do(BtRunGameClick);
  t.Do(Card6Click);
  EXPECT_FALSE(t.display.CardAt(6).FaceUp) << "hidden until street 1";
  t.Do(BtRunGameClick);
  t.Do(Card6Click);
  EXPECT_TRUE(t.display.CardAt(6).FaceUp);
  t.Do(Card6Click);
  EXPECT_FALSE(t.display.CardAt(6).FaceUp);
  t.Do(Card6Click);
  // Stays turned until the next set-up.
  while (t.game.RoundOpen) t.Do(BtRunGameClick);
  t.Do(BtRunGameClick);
  EXPECT_FALSE(t.display.CardAt(6).FaceUp);
}

TEST_F(TableCommands, ExitAnsweredNoLeavesTheExchangeAsItWas) {
  ToComputersBet();
  t.Type("12");
  const GameState game = t.game;
  const TableDisplay table = t.display;
  const PlayerRegistry registry = t.registry;
  t.window.answers = {false};
  t.Do(Exit1Click);
  EXPECT_TRUE(SameGame(t.game, game));
  EXPECT_TRUE(SameTable(t.display, table));
  EXPECT_EQ(t.registry.PlayerRecs[kCurrentPlayerSlot].Loss,
            registry.PlayerRecs[kCurrentPlayerSlot].Loss);
  const std::vector<Event> expected = {
      {{"box", "warning"}, {"text", "中途離場，棄權當輸\r\r真的要走?"}, {"answer", "no"}}};
  EXPECT_EQ(t.window.events, expected);
  EXPECT_FALSE(t.window.released);
  EXPECT_FALSE(std::filesystem::exists("DV.SAV"));
}

struct ForfeitCase {
  const char* name;
  int deals;  // presses of the main button before leaving
};

class Forfeit : public TableCommands, public ::testing::WithParamInterface<ForfeitCase> {};

TEST_P(Forfeit, CountsOneLossAndClosesTheTable) {
  Open();
  for (int i = 0; i < GetParam().deals; ++i) t.Do(BtRunGameClick);
  t.window.answers = {true};
  t.Do(Exit1Click);
  EXPECT_EQ(t.game.MatchNumber, 0);
  EXPECT_TRUE(t.window.released);
  EXPECT_TRUE(t.lobbyDisplay.Shown);
  // 0 wins and 1 loss rank above the empty rows.
  EXPECT_EQ(t.registry.PlayerRecs[1].Name.Bytes(), "ANN");
  EXPECT_EQ(t.registry.PlayerRecs[1].Loss, 1);
  EXPECT_EQ(t.registry.PlayerRecs[1].Win, 0);
  EXPECT_EQ(t.lobbyDisplay.Grid[1][1], "ANN");
  EXPECT_EQ(t.lobbyDisplay.Grid[1][2], "0:1");
  EXPECT_EQ(t.lobbyDisplay.Grid[2][2], "0:0");

  ASSERT_EQ(std::filesystem::file_size("DV.SAV"), 520u);
  PlayerRegistry saved;
  ReadRecordFile(saved);
  EXPECT_EQ(saved.PlayerRecs[1].Name.Bytes(), "ANN");
  EXPECT_EQ(saved.PlayerRecs[1].Loss, 1);
  EXPECT_DOUBLE_EQ(saved.PlayerRecs[1].WinRate.Value(), Real48::Round(0.001L).Value());
}

INSTANTIATE_TEST_SUITE_P(AnyMoment, Forfeit,
                         ::testing::Values(ForfeitCase{"BeforeAnyDeal", 0},
                                           ForfeitCase{"AfterTheSetUp", 1},
                                           ForfeitCase{"InTheBetting", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableCommands, MenuCommandsReachTheWindow) {
  Open();
  t.registry.PlayerRecs[3].Name.Assign("BOB");
  t.registry.PlayerRecs[3].Win = 2;
  t.registry.PlayerRecs[3].WinRate = Real48::Round(2.002L);
  t.Do(PlayerRecClick);
  t.Do(Mini1Click);
  t.Do(HowToPlay1Click);
  t.Do(AboutDurorave1Click);
  t.Do(Max1Click);
  ASSERT_EQ(t.window.events.size(), 4u);
  EXPECT_EQ(t.window.events[0]["show"], "TRecForm");
  EXPECT_EQ(t.window.events[0]["grid"][0], Event({"賭神", "BOB", "2:0"}));
  EXPECT_EQ(t.window.events[1], Event({{"minimize", true}}));
  EXPECT_EQ(t.window.events[2], Event({{"help", "contents"}}));
  EXPECT_EQ(t.window.events[3], Event({{"show", "TAboutBox"}}));
  EXPECT_TRUE(t.window.maximized);
}

TEST_F(TableCommands, StatisticsAreThePlayersAtTheTable) {
  Open();
  ASSERT_FALSE(t.history.PlayerName.empty());
  t.window.events.clear();
  t.Do(Statistics1Click);
  EXPECT_EQ(t.window.events, std::vector<Event>({{{"show", "Statistics"},
                                                  {"player", t.history.PlayerName},
                                                  {"atTable", true},
                                                  {"unplayed", false}}}));
}

struct OddMoment {
  const char* name;
  int presses;  // of the main button after the match start
  const char* computer;
  const char* player;
};

class HandlersOutOfTurn : public TableCommands, public ::testing::WithParamInterface<OddMoment> {};

// Buttons a player cannot see do nothing when called anyway.
TEST_P(HandlersOutOfTurn, ChangeNothing) {
  const OddMoment& m = GetParam();
  Open();
  for (int i = 0; i < m.presses; ++i) {
    t.Do(BtRunGameClick);
    if (i == 0) t.SetCards(m.computer, m.player);
  }
  t.Type("50");
  const GameState game = t.game;
  const TableDisplay table = t.display;
  ASSERT_FALSE(t.Visible(Control::BtRaise) && t.Visible(Control::BtDialogFollow));
  if (!t.Visible(Control::BtRaise)) t.Do(BtRaiseClick);
  if (!t.Visible(Control::BtDialogFollow)) t.Do(BtDialogFollowClick);
  EXPECT_TRUE(SameGame(t.game, game));
  EXPECT_TRUE(SameTable(t.display, table));
  EXPECT_TRUE(t.window.events.empty());
}

// The player has the say with the first pair of cards; the computer drops with the second.
INSTANTIATE_TEST_SUITE_P(
    States, HandlersOutOfTurn,
    ::testing::Values(OddMoment{"MatchStart", 0, "", ""},
                      OddMoment{"RoundSetUp", 1, "Td Jh 9s 3c 4d", "2h Kc Qd 7s 6c"},
                      OddMoment{"PlayerHasTheSay", 2, "Td Jh 9s 3c 4d", "2h Kc Qd 7s 6c"},
                      OddMoment{"PlayerFolded", 3, "Td Jh 9s 3c 4d", "2h Kc Qd 7s 6c"},
                      OddMoment{"ComputerDropped", 2, "2d 5c 9h 3c 4d", "Kh 5d 7s 8c Jc"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace durorave::test
