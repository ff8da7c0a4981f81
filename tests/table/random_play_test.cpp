#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "table/cards_shown.h"
#include "table/player_stakes.h"
#include "table/round_flow.h"
#include "table/table_screen.h"
#include "table_fixture.h"

namespace durorave::test {
namespace {

// The cards lie by whole streets; k streets, with the hole cards among the first.
int StreetsOnTable(const Table& t) {
  int streets = 0;
  for (int s = 1; s <= 4; ++s) streets += t.Visible(CardControl(s + 1));
  for (int p = 1; p <= 10; ++p)
    EXPECT_EQ(t.Visible(CardControl(p)), StreetOfPosition(p) <= streets) << "Card" << p;
  return streets;
}

// The cards on the table follow the round: none once it is set up, the
// streets bet so far, all four once an all-in or a showdown settled it; at a
// match's start all ten face down.
void ExpectCardsFitTheRound(const Table& t) {
  const GameState& g = t.game;
  const int streets = StreetsOnTable(t);
  const bool matchStart = !g.RoundOpen && t.Text(Control::BtRunGame) == "開始牌局";
  if (matchStart) {
    EXPECT_EQ(streets, 4);
  } else if (g.RoundOpen && g.DealReady) {
    EXPECT_EQ(streets, 0);
  } else if (g.RoundOpen) {
    EXPECT_EQ(streets, g.Street);
  } else {
    EXPECT_TRUE(streets == g.Street || streets == 4) << streets << " streets shown";
  }
  for (int p : {2, 3, 4, 5, 7, 8, 9, 10})
    EXPECT_EQ(t.display.CardAt(p).FaceUp, !matchStart) << "Card" << p;
  const bool holesDown = !t.display.CardAt(1).FaceUp && !t.display.CardAt(6).FaceUp;
  if (matchStart || streets == 0) {
    EXPECT_TRUE(holesDown);
  }
}

// What the player sees must match the state the game is in.
void ExpectScreenMatchesState(const Table& t) {
  ExpectCardsFitTheRound(t);
  const GameState& g = t.game;
  const bool follow = t.Visible(Control::BtDialogFollow);
  const bool raise = t.Visible(Control::BtRaise);
  const bool stake = t.Visible(Control::EdFollowAmount);
  const std::string main = t.Text(Control::BtRunGame);
  ASSERT_TRUE(t.Visible(Control::BtRunGame));
  // The stake the raise plays is the one the box shows.
  if (stake) {
    EXPECT_EQ(t.Text(Control::EdFollowAmount), g.StakeText);
  }
  // The display never lags the money.
  EXPECT_EQ(t.Text(Control::LabelComputerMoney), std::to_string(g.ComputerMoney));
  EXPECT_EQ(t.Text(Control::LabelPlayerMoney), "$" + std::to_string(g.PlayerMoney));
  EXPECT_EQ(t.Text(Control::LabelPotMoney), "$" + std::to_string(g.PotMoney));
  ASSERT_GE(g.BetState, BetState::NoExchange);
  ASSERT_LE(g.BetState, BetState::ComputerFollowedRaiseAgain);

  if (!g.RoundOpen) {  // A. match start, or G. round decided
    EXPECT_TRUE(main == "開始牌局" || main == "OK") << main;
    EXPECT_FALSE(follow || raise || stake);
    if (main == "OK") {
      EXPECT_EQ(g.ComputerWinnings + g.PlayerWinnings, g.PotMoney);
    }
  } else if (g.DealReady) {  // B. round set up
    EXPECT_EQ(main, "派牌 $5");
    EXPECT_EQ(g.BetState, BetState::NoExchange);
    EXPECT_EQ(g.Street, 0);
    EXPECT_FALSE(follow || raise || stake);
    EXPECT_TRUE(t.display[MenuItem::CutCard].Enabled);
  } else if (g.BetState == BetState::NoExchange) {  // H. player folded
    EXPECT_EQ(main, "玩下一局");
    EXPECT_FALSE(follow || raise || stake);
    EXPECT_TRUE(g.CanFlipComputerHole);
    EXPECT_EQ(g.ComputerWinnings, g.PotMoney);
  } else {
    EXPECT_EQ(main, "退出此局");
    EXPECT_FALSE(t.display[MenuItem::CutCard].Enabled);
    if (g.ComputerAllIn) {  // C'. computer staked all
      EXPECT_TRUE(PlayerOwes(g.BetState)) << static_cast<int>(g.BetState);
      EXPECT_TRUE(follow && !raise && !stake);
      EXPECT_EQ(t.Text(Control::LabelMessg), "一次 Show 晒\r有冇膽跟？");
      EXPECT_EQ(t.Text(Control::BtDialogFollow), "跟 $" + std::to_string(g.BetAmount));
      return;
    }
    switch (g.BetState) {
      case BetState::ComputerBet:  // C. computer has bet
        EXPECT_TRUE(follow && raise && stake);
        EXPECT_EQ(t.Text(Control::BtRaise), "加注 $");
        EXPECT_EQ(t.Text(Control::BtDialogFollow), "跟 $" + g.AmountText);
        break;
      case BetState::ComputerRaisedBack:  // E. computer raised back
        EXPECT_TRUE(follow && !raise && !stake);
        EXPECT_EQ(t.Text(Control::BtDialogFollow), "跟 $" + g.AmountText);
        break;
      case BetState::PlayerHasSay:  // D. player has the say
        EXPECT_TRUE(!follow && raise && stake);
        EXPECT_EQ(t.Text(Control::BtRaise), "下注 $");
        break;
      case BetState::ComputerRaisedPlayer:  // F. computer raised the player's bet
        EXPECT_TRUE(follow && raise && stake);
        EXPECT_EQ(t.Text(Control::BtRaise), "再加 $");
        EXPECT_EQ(t.Text(Control::BtDialogFollow), "跟 $" + g.AmountText);
        break;
      default:
        ADD_FAILURE() << "BetState " << static_cast<int>(g.BetState)
                      << " left waiting for the player";
    }
  }
}

const char* const kStakes[] = {"",    "0",   "-5",   "abc",   "1",    "7",   "50",  "100",
                               "250", "999", "5000", "99999", "$120", " 12", "12 ", "+30"};

class RandomPlay : public TableTest {};

constexpr uint32_t kSeeds = 400;

// Random clicks a player could make, over many seeds; the money never leaks
// and the screen always shows the state the game is in.
TEST_F(RandomPlay, MoneyIsKeptAndTheScreenFitsTheState) {
  int actions = 0;
  int matchesEnded = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    std::mt19937 rng(seed);
    auto chance = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    int expectedWins = 0;
    int expectedLosses = 0;
    t.game = GameState();
    t.game.LastWinner = static_cast<Winner>(chance(3));
    t.registry = PlayerRegistry();
    t.registry.PlayerRecs[kCurrentPlayerSlot].Name.Assign("ANN");
    t.window = PausingTableWindow();
    t.display = TableAsLoaded();
    t.clock = FixedClock(int64_t{seed} * 576001 % 86400000);
    t.window.answerer = [&](MessageKind kind, const std::string& text) {
      if (kind == MessageKind::Warning) {  // leaving: mostly stay
        const bool leave = chance(40) == 0;
        expectedLosses += leave;
        return leave;
      }
      if (text.find("破產") != std::string::npos) {
        ++matchesEnded;
        if (t.game.PlayerMoney <= 0)
          ++expectedLosses;
        else
          ++expectedWins;
      }
      return chance(2) == 0;
    };
    t.Do(StartMatch);

    for (int step = 0; step < 400 && !t.window.released; ++step) {
      // The main button folds while the player is asked to answer; a player
      // mostly answers then.
      const bool answering = t.Text(Control::BtRunGame) == "退出此局";
      const int pick = chance(20);
      if (pick == 0 || (pick < 6 && !answering)) {
        t.Do(BtRunGameClick);
      } else if (pick < 10) {
        if (t.Visible(Control::BtDialogFollow)) t.Do(BtDialogFollowClick);
      } else if (pick < 16) {
        if (t.Visible(Control::BtRaise)) {
          if (t.Visible(Control::EdFollowAmount)) t.Type(kStakes[chance(16)]);
          t.Do(BtRaiseClick);
        }
      } else if (pick == 16) {
        if (t.Visible(Control::Card1)) t.Do(Card1Click);
        if (t.Visible(Control::Card6)) t.Do(Card6Click);
      } else if (pick == 17) {
        if (t.display[MenuItem::CutCard].Enabled) t.Do(CutCardClick);
      } else if (pick == 18) {
        t.Do(Exit1Click);
      } else {
        t.Do(chance(2) ? PlayerRecClick : AboutDurorave1Click);
      }
      ++actions;
      t.window.events.clear();
      if (t.window.released) break;
      ASSERT_EQ(t.MoneyOnTable(), 20000) << "seed " << seed << " step " << step;
      ExpectScreenMatchesState(t);
      if (HasFailure()) FAIL() << "seed " << seed << " step " << step;
    }

    // Each match result counted once, wherever the sort has put the player.
    int wins = 0;
    int losses = 0;
    for (int slot = 1; slot <= 10; ++slot) {
      if (t.registry.PlayerRecs[slot].Name.Bytes() != "ANN") continue;
      wins += t.registry.PlayerRecs[slot].Win;
      losses += t.registry.PlayerRecs[slot].Loss;
    }
    EXPECT_EQ(wins, expectedWins) << "seed " << seed;
    EXPECT_EQ(losses, expectedLosses) << "seed " << seed;
  }
  RecordProperty("actions", actions);
  std::cout << "[ random play ] " << actions << " actions over " << kSeeds << " seeds, "
            << matchesEnded << " matches ended\n";
}

}  // namespace
}  // namespace durorave::test
