#include <gtest/gtest.h>

#include "table/player_stakes.h"
#include "table/round_flow.h"
#include "table/table_screen.h"
#include "table_fixture.h"

namespace durorave::test {
namespace {

const std::string kPotWord = "\xF0\xA0\x8D\xBE面 $";  // U+2037E before 面

class BettingMoney : public TableTest {
 protected:
  // Sets up a round from the match start and gives it these cards.
  void NewRound(std::string_view computer, std::string_view player) {
    t.Do(BtRunGameClick);
    ASSERT_TRUE(t.game.RoundOpen);
    ASSERT_TRUE(t.game.DealReady);
    t.SetCards(computer, player);
  }

  // Keeps a copy of the game at the first pause of ms milliseconds.
  void WatchPause(int ms) {
    t.window.onPause = [this, ms](int paused) {
      if (paused != ms || seenPause_) return;
      seenPause_ = true;
      atPause_ = t.game;
      messageAtPause_ = t.Text(Control::LabelMessg);
      nextStreetShownAtPause_ = t.Visible(Control::Card3);
    };
  }

  void ExpectMoney(const GameState& game, int32_t computer, int32_t player, int32_t pot) {
    EXPECT_EQ(game.ComputerMoney, computer);
    EXPECT_EQ(game.PlayerMoney, player);
    EXPECT_EQ(game.PotMoney, pot);
  }

  std::vector<Event> Pauses() const {
    std::vector<Event> pauses;
    for (const auto& e : t.window.events)
      if (e.contains("pause")) pauses.push_back(e);
    return pauses;
  }

  bool seenPause_ = false;
  GameState atPause_;
  std::string messageAtPause_;
  bool nextStreetShownAtPause_ = false;
};

TEST_F(BettingMoney, TheFirstDealTakesTheAntesOnce) {
  Open();
  NewRound("Td Jh 9s 3c 4d", "2h Kc Qd 7s 6c");
  t.Do(BtRunGameClick);
  ExpectMoney(t.game, 9995, 9995, 10);
  EXPECT_EQ(t.game.Street, 1);
  EXPECT_EQ(t.Text(Control::LabelComputerMoney), "9995");
  EXPECT_EQ(t.Text(Control::LabelPlayerMoney), "$9995");
  EXPECT_EQ(t.Text(Control::LabelPotMoney), "$10");
  EXPECT_TRUE(t.Visible(Control::LabelPotMoney));
}

TEST_F(BettingMoney, PlayerWithTheSayBetsAndTheComputerFollows) {
  Open();
  NewRound("Td Jh 9s 3c 4d", "2h Kc Qd 7s 6c");
  t.Do(BtRunGameClick);
  EXPECT_EQ(t.Text(Control::LabelWhoWin), "ANN 話事");
  EXPECT_EQ(t.Text(Control::LabelMessg), "你話事\r下注多少？");
  EXPECT_EQ(t.game.BetState, BetState::PlayerHasSay);
  EXPECT_FALSE(t.Visible(Control::BtDialogFollow));
  EXPECT_EQ(t.Text(Control::BtRaise), "下注 $");

  WatchPause(1500);
  t.Stake("100");
  ASSERT_TRUE(seenPause_);
  ExpectMoney(atPause_, 9895, 9895, 210);
  EXPECT_EQ(atPause_.ComputerBetTotal, 100);
  EXPECT_EQ(atPause_.BetState, BetState::PlayerHasSay);
  EXPECT_EQ(atPause_.ToFollow, 0);
  EXPECT_EQ(messageAtPause_, "好，我跟");
  EXPECT_FALSE(nextStreetShownAtPause_);

  // After the pause street 2 comes by itself; the player has the say again, nothing more is paid.
  EXPECT_EQ(t.game.Street, 2);
  EXPECT_TRUE(t.Visible(Control::Card3));
  EXPECT_TRUE(t.Visible(Control::Card8));
  ExpectMoney(t.game, 9895, 9895, 210);
  EXPECT_EQ(t.game.BetState, BetState::PlayerHasSay);
  EXPECT_EQ(Pauses().size(), 1u);
}

TEST_F(BettingMoney, ComputerBetsFiftyAndFollowsTheRaiseOfAHundred) {
  Open();
  NewRound("Qs Kc 9d 3c 4d", "2h Jh Jd 7s 6c");
  t.SteerRandom([](Table& x) { x.Do(BtRunGameClick); },
                [](const Table& x) {
                  return x.game.BetState == BetState::ComputerBet && !x.game.ComputerAllIn &&
                         x.game.BetAmount == 50;
                });
  t.Do(BtRunGameClick);
  EXPECT_EQ(t.Text(Control::LabelWhoWin), "Computer 話事");
  EXPECT_EQ(t.Text(Control::LabelMessg), "我下注 $50\r輪到你");
  EXPECT_EQ(t.Text(Control::BtDialogFollow), "跟 $50");
  EXPECT_EQ(t.Text(Control::BtRaise), "加注 $");
  EXPECT_EQ(t.Text(Control::BtRunGame), "退出此局");
  EXPECT_TRUE(t.Visible(Control::BtDialogFollow) && t.Visible(Control::BtRaise) &&
              t.Visible(Control::EdFollowAmount));
  ExpectMoney(t.game, 9945, 9995, 60);
  EXPECT_EQ(t.game.ToFollow, 50);
  EXPECT_EQ(t.game.ComputerBetTotal, 50);

  WatchPause(1500);
  t.Stake("100");
  ASSERT_TRUE(seenPause_);
  ExpectMoney(atPause_, 9845, 9845, 310);
  EXPECT_EQ(atPause_.ComputerBetTotal, 150);
  EXPECT_EQ(atPause_.BetState, BetState::ComputerFollowedRaise);

  // Street 2 is dealt without a payment by the player; the pair gives the player the say.
  EXPECT_EQ(t.game.Street, 2);
  ExpectMoney(t.game, 9845, 9845, 310);
  EXPECT_EQ(t.game.BetState, BetState::PlayerHasSay);
}

TEST_F(BettingMoney, ARaiseTheComputerDropsIsShownAtOnce) {
  Open();
  // Once the player shows two jacks the computer gives up.
  NewRound("2h Kc 3d 4c 5d", "6s Jh Jd 7s 8c");
  t.Do(BtRunGameClick);
  ASSERT_EQ(t.game.BetState, BetState::ComputerBet);
  const int32_t bet = t.game.ToFollow;
  t.Stake("100");
  ASSERT_EQ(t.Text(Control::BtRunGame), "OK");
  EXPECT_EQ(t.game.PlayerMoney, 9995 - bet - 100);
  EXPECT_EQ(t.Text(Control::LabelPlayerMoney), "$" + std::to_string(9995 - bet - 100));
  EXPECT_EQ(t.Text(Control::LabelPotMoney), "$" + std::to_string(10 + 2 * bet + 100));
  EXPECT_EQ(t.Text(Control::LabelMessg),
            "唔跟啦\r" + kPotWord + std::to_string(10 + 2 * bet + 100) + " 都歸你");
}

TEST_F(BettingMoney, FollowingPaysWhatIsOwedAndDealsAtOnce) {
  Open();
  NewRound("Qs Kc 9d 3c 4d", "2h Jh Jd 7s 6c");
  t.Do(BtRunGameClick);
  ASSERT_EQ(t.game.BetState, BetState::ComputerBet);
  const GameState before = t.game;
  t.Do(BtDialogFollowClick);
  EXPECT_EQ(t.game.PlayerMoney, before.PlayerMoney - before.ToFollow);
  EXPECT_EQ(t.game.PotMoney, before.PotMoney + before.ToFollow);
  EXPECT_EQ(t.game.Street, 2);
  EXPECT_TRUE(Pauses().empty());
}

TEST_F(BettingMoney, ComputerDroppingAfterTheAntesLeavesThePlayerTen) {
  Open();
  // Equal up-cards and no round decided yet: the computer deals and has the say, with V = 48.
  NewRound("2d 5c 9h 3c 4d", "Kh 5d 7s 8c Jc");
  t.Do(BtRunGameClick);
  EXPECT_EQ(t.Text(Control::LabelWhoWin), "和，莊話事");
  EXPECT_EQ(t.Text(Control::LabelMessg), "唔跟啦\r" + kPotWord + "10 都歸你");
  EXPECT_EQ(t.Text(Control::BtRunGame), "OK");
  EXPECT_FALSE(t.Visible(Control::BtDialogFollow) || t.Visible(Control::BtRaise) ||
               t.Visible(Control::EdFollowAmount));
  EXPECT_EQ(t.game.PlayerWinnings, 10);
  EXPECT_EQ(t.game.ComputerWinnings, 0);
  EXPECT_FALSE(t.game.RoundOpen);
  EXPECT_TRUE(t.game.CanFlipComputerHole);
  EXPECT_EQ(t.game.LastWinner, Winner::Player);
  EXPECT_EQ(t.game.BetState, BetState::NoExchange);

  t.Do(BtRunGameClick);
  ExpectMoney(t.game, 9995, 10005, 0);
}

struct FirstTieCase {
  Winner lastWinner;
  BetState betState;  // the player has the say, or the computer had it and dropped out
};

class FirstStreetTie : public BettingMoney, public ::testing::WithParamInterface<FirstTieCase> {};

TEST_P(FirstStreetTie, TheWinnerOfTheLastRoundDeals) {
  Open();
  t.game.LastWinner = GetParam().lastWinner;
  NewRound("2d 5c 9h 3c 4d", "Kh 5d 7s 8c Jc");
  t.Do(BtRunGameClick);
  EXPECT_EQ(t.Text(Control::LabelWhoWin), "和，莊話事");
  EXPECT_EQ(t.game.BetState, GetParam().betState);
}

INSTANTIATE_TEST_SUITE_P(LastWinner, FirstStreetTie,
                         ::testing::Values(FirstTieCase{Winner::None, BetState::NoExchange},
                                           FirstTieCase{Winner::Computer, BetState::NoExchange},
                                           FirstTieCase{Winner::Player, BetState::PlayerHasSay}));

TEST_F(BettingMoney, ATieOnALaterStreetAlwaysGivesTheComputerTheSay) {
  Open();
  t.game.LastWinner = Winner::Player;
  NewRound("2d 3c 9h 4c 5d", "Jh 3d 9s 7s 8c");
  t.Do(BtRunGameClick);
  ASSERT_EQ(t.game.BetState, BetState::PlayerHasSay);
  t.Stake("1");
  ASSERT_EQ(t.game.Street, 2);
  EXPECT_EQ(t.Text(Control::LabelWhoWin), "和，莊話事");
  EXPECT_EQ(t.game.BetState, BetState::ComputerBet);
}

TEST_F(BettingMoney, ATiedShowdownSplitsAnOddPotWithTheOddDollarToTheComputer) {
  Open();
  t.game.LastWinner = Winner::Computer;
  NewRound("As Kd Qh 9c 7s", "Ah Ks Qd 9d 7c");
  t.Do(BtRunGameClick);
  for (int street = 1; street < 4; ++street) {
    ASSERT_EQ(t.game.BetState, BetState::ComputerBet) << "street " << street;
    EXPECT_EQ(t.Text(Control::LabelWhoWin), "和，莊話事");
    t.Do(BtDialogFollowClick);
  }
  ASSERT_EQ(t.game.Street, 4);
  ASSERT_EQ(t.game.BetState, BetState::ComputerBet);
  // No play makes an odd pot; put 1011 on the table once the player has followed.
  t.game.PotMoney = 1011 - t.game.ToFollow;
  t.game.PlayerMoney = 20000 - t.game.ComputerMoney - t.game.PotMoney;
  t.Do(BtDialogFollowClick);

  EXPECT_EQ(t.game.PotMoney, 1011);
  EXPECT_EQ(t.Text(Control::LabelWhoWin), "和局");
  EXPECT_EQ(t.Text(Control::LabelMessg), "難得一見，打成和局\r" + kPotWord + "1011 平分");
  EXPECT_EQ(t.game.PlayerWinnings, 505);
  EXPECT_EQ(t.game.ComputerWinnings, 506);
  EXPECT_EQ(t.game.LastWinner, Winner::Computer);
  EXPECT_TRUE(t.display.CardAt(1).FaceUp && t.display.CardAt(6).FaceUp);
  EXPECT_TRUE(t.Visible(Control::ImgChip5));
  EXPECT_FALSE(t.game.RoundOpen);
}

// The player follows every bet and raise and bets 1 with the say, until the round is decided.
void PlayAlong(Table& x) {
  for (int i = 0; i < 20 && x.game.RoundOpen && x.game.BetState != BetState::NoExchange; ++i) {
    if (x.game.BetState == BetState::PlayerHasSay)
      x.Stake("1");
    else
      x.Do(BtDialogFollowClick);
  }
}

TEST_F(BettingMoney, TheShowdownNamesThePlayer) {
  Open();
  // The computer shows two kings and thinks itself ahead; the player's hidden ace makes two aces.
  NewRound("2h Kd Kc 9s 8s", "As Ad 3c 5h 7d");
  const auto play = [](Table& x) {
    x.Do(BtRunGameClick);
    PlayAlong(x);
  };
  t.SteerRandom(
      play, [](const Table& x) { return x.Visible(Control::ImgChip5) && !x.game.ComputerAllIn; });
  play(t);
  EXPECT_EQ(t.Text(Control::LabelWhoWin), "ANN Wins");
  EXPECT_EQ(t.Text(Control::LabelMessg),
            "哎唷，可惜\r" + kPotWord + std::to_string(t.game.PotMoney) + " 都歸你");
  EXPECT_EQ(t.game.PlayerWinnings, t.game.PotMoney);
  EXPECT_EQ(t.game.ComputerWinnings, 0);
  EXPECT_EQ(t.game.LastWinner, Winner::Player);
  EXPECT_EQ(t.Text(Control::BtRunGame), "OK");
}

TEST_F(BettingMoney, ComputerStakingAllIsSettledWhenThePlayerFollows) {
  Open();
  t.game.PlayerMoney = 30;
  t.game.ComputerMoney = 19970;
  NewRound("Ac As 3d 4c 5h", "9d 2h 7c 8s Jd");
  t.SteerRandom([](Table& x) { x.Do(BtRunGameClick); },
                [](const Table& x) { return x.game.ComputerAllIn; });
  t.Do(BtRunGameClick);
  EXPECT_EQ(t.Text(Control::LabelMessg), "一次 Show 晒\r有冇膽跟？");
  EXPECT_EQ(t.Text(Control::BtDialogFollow), "跟 $25");
  EXPECT_TRUE(t.Visible(Control::BtDialogFollow));
  EXPECT_FALSE(t.Visible(Control::BtRaise) || t.Visible(Control::EdFollowAmount));
  EXPECT_EQ(t.Text(Control::BtRunGame), "退出此局");
  EXPECT_EQ(t.game.BetAmount, 25);
  EXPECT_EQ(t.game.BetState, BetState::ComputerBet);
  ExpectMoney(t.game, 19940, 25, 35);

  t.Do(BtDialogFollowClick);
  ExpectMoney(t.game, 19940, 0, 60);
  EXPECT_EQ(Pauses(), std::vector<Event>(3, {{"pause", 500}}));
  for (int p = 1; p <= 10; ++p) EXPECT_TRUE(t.Visible(CardControl(p))) << p;
  EXPECT_TRUE(t.display.CardAt(1).FaceUp && t.display.CardAt(6).FaceUp);
  EXPECT_EQ(t.Text(Control::LabelWhoWin), "Computer Wins");
  EXPECT_EQ(t.Text(Control::LabelMessg), "哈哈哈……\r" + kPotWord + "60 全歸我");
  EXPECT_EQ(t.game.ComputerWinnings, 60);
  EXPECT_EQ(t.game.Street, 1);
}

TEST_F(BettingMoney, ThePlayersConfirmedAllInIsFollowedAndSettled) {
  Open();
  NewRound("9h 9c 9d 2c 3c", "4s Kd 5h 6s 7d");
  t.Do(BtRunGameClick);
  ASSERT_EQ(t.game.BetState, BetState::PlayerHasSay);
  t.window.answers = {true};
  WatchPause(1500);
  t.Stake("99999");
  ASSERT_TRUE(seenPause_);
  EXPECT_EQ(messageAtPause_, "好，我跟");
  ExpectMoney(atPause_, 9995, 9995, 10);
  ExpectMoney(t.game, 0, 0, 20000);
  EXPECT_EQ(t.game.BetAmount, 9995);
  EXPECT_EQ(t.game.BetState, BetState::PlayerHasSay);
  EXPECT_EQ(t.Text(Control::LabelWhoWin), "Computer Wins");
  EXPECT_EQ(t.game.ComputerWinnings, 20000);
  const std::vector<Event> expected = {{{"box", "confirmation"},
                                        {"text", "下注超越你所有金錢\r\r是否想一次 Show 晒？"},
                                        {"answer", "yes"}},
                                       {{"pause", 1500}},
                                       {{"pause", 500}},
                                       {{"pause", 500}},
                                       {{"pause", 500}}};
  EXPECT_EQ(t.window.events, expected);
}

TEST_F(BettingMoney, DecliningTheAllInChangesNothingButTheStake) {
  Open();
  NewRound("9h 9c 9d 2c 3c", "4s Kd 5h 6s 7d");
  t.Do(BtRunGameClick);
  const GameState before = t.game;
  t.Type("99999");
  const TableDisplay shownBefore = t.display;
  t.window.answers = {false};
  t.Do(BtRaiseClick);
  ExpectMoney(t.game, before.ComputerMoney, before.PlayerMoney, before.PotMoney);
  EXPECT_EQ(t.game.BetState, before.BetState);
  EXPECT_EQ(t.game.ToFollow, before.ToFollow);
  EXPECT_EQ(t.game.BetAmount, 9995);
  for (Control c :
       {Control::BtDialogFollow, Control::BtRaise, Control::EdFollowAmount, Control::BtRunGame,
        Control::LabelMessg, Control::LabelPlayerMoney, Control::LabelPotMoney}) {
    EXPECT_EQ(t.display[c], shownBefore[c]) << ControlName(c);
  }
  ASSERT_EQ(t.window.events.size(), 1u);
  EXPECT_EQ(t.window.events[0]["answer"], "no");
}

// A side left with 3 dollars goes to -2 with the ante; staking everything
// then hands the excess back: a pot of 6, 3 from each side.
TEST_F(BettingMoney, AnAnteBelowZeroIsHandedBackByTheComputersAllIn) {
  Open();
  t.game.PlayerMoney = 3;
  t.game.ComputerMoney = 19997;
  NewRound("9h Kc 2d 3c 4d", "5s 5d 7h 8s 9c");
  t.Do(BtRunGameClick);
  ASSERT_TRUE(t.game.ComputerAllIn);
  EXPECT_EQ(t.game.BetAmount, -2);
  EXPECT_EQ(t.Text(Control::BtDialogFollow), "跟 $-2");
  ExpectMoney(t.game, 19994, -2, 8);
  t.Do(BtDialogFollowClick);
  ExpectMoney(t.game, 19994, 0, 6);
}

TEST_F(BettingMoney, AnAnteBelowZeroIsHandedBackByThePlayersAllIn) {
  Open();
  t.game.PlayerMoney = 3;
  t.game.ComputerMoney = 19997;
  NewRound("9h 9c 9d 2c 3c", "4s Kd 5h 6s 7d");
  t.Do(BtRunGameClick);
  ASSERT_EQ(t.game.BetState, BetState::PlayerHasSay);
  t.window.answers = {true};
  t.Stake("1");
  EXPECT_EQ(t.window.events.front()["text"], "下注超越你所有金錢\r\r是否想一次 Show 晒？");
  EXPECT_EQ(t.game.BetAmount, -2);
  ExpectMoney(t.game, 19994, 0, 6);
}

}  // namespace
}  // namespace durorave::test
