#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "records/record_file.h"
#include "table/player_stakes.h"
#include "table/round_flow.h"
#include "table/table_screen.h"
#include "table_fixture.h"

namespace durorave::test {
namespace {

const std::string kPlayerBankrupt = "ANN 已經破產\r\r是否希望\r\r東山復出，再戰江湖？";
const std::string kComputerBankrupt = "Computer 已經破產\r\r是否乘勝進擊，接受下一場挑戰？";

class WholeMatch : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    t.window.answerer = [this](MessageKind kind, const std::string& text) {
      if (text.find("破產") == std::string::npos) return true;  // stake everything
      EXPECT_EQ(kind, MessageKind::Confirmation);
      bankruptcies_.push_back(text);
      return anotherMatch_;
    };
  }

  // Plays rounds until a side is bankrupt. The favoured side gets a straight
  // flush, the other side cards that keep the computer betting; the player
  // stakes everything at the first chance.
  void PlayToBankruptcy(bool playerWins) {
    const size_t asked = bankruptcies_.size();
    for (int round = 0; round < 100; ++round) {
      t.Do(BtRunGameClick);
      if (bankruptcies_.size() > asked) return;
      ASSERT_TRUE(t.game.RoundOpen && t.game.DealReady);
      if (playerWins)
        t.SetCards("Kd Kc Qh 3d 4c", "6s 7s 8s 9s Ts");
      else
        t.SetCards("6s 7s 8s 9s Ts", "2d 3c 4h Jd 5c");
      t.Do(BtRunGameClick);
      ASSERT_EQ(t.game.BetState, BetState::ComputerBet) << "the computer bets on street 1";
      if (t.game.ComputerAllIn)
        t.Do(BtDialogFollowClick);
      else
        t.Stake("99999");
      ASSERT_FALSE(t.game.RoundOpen) << "round " << round;
      ASSERT_EQ(t.MoneyOnTable(), 20000);
    }
    FAIL() << "no bankruptcy in 100 rounds";
  }

  const PlayerRecord& Current() const { return t.registry.PlayerRecs[kCurrentPlayerSlot]; }

  std::vector<std::string> bankruptcies_;
  bool anotherMatch_ = false;
};

TEST_F(WholeMatch, TheComputerGoesBrokeAndThePlayerGoesHome) {
  Open();
  PlayToBankruptcy(true);
  ASSERT_EQ(bankruptcies_, std::vector<std::string>{kComputerBankrupt});
  EXPECT_TRUE(t.window.released);
  EXPECT_TRUE(t.lobbyDisplay.Shown);
  EXPECT_EQ(t.game.MatchNumber, 0);
  EXPECT_FALSE(t.Visible(Control::LabelPotMoney));
  EXPECT_EQ(t.registry.PlayerRecs[1].Name.Bytes(), "ANN");
  EXPECT_EQ(t.registry.PlayerRecs[1].Win, 1);
  EXPECT_EQ(t.registry.PlayerRecs[1].Loss, 0);
  EXPECT_EQ(t.lobbyDisplay.Grid[1][1], "ANN");
  EXPECT_EQ(t.lobbyDisplay.Grid[1][2], "1:0");
  PlayerRegistry saved;
  ReadRecordFile(saved);
  EXPECT_EQ(saved.PlayerRecs[1].Win, 1);
  EXPECT_DOUBLE_EQ(saved.PlayerRecs[1].WinRate.Value(), Real48::Round(1.001L).Value());
}

TEST_F(WholeMatch, ThePlayerGoesBrokePlaysAgainAndWinsTheNext) {
  anotherMatch_ = true;
  Open();
  PlayToBankruptcy(false);
  ASSERT_EQ(bankruptcies_, std::vector<std::string>{kPlayerBankrupt});
  // A new match in the same window, the loss counted but not yet saved.
  EXPECT_EQ(Current().Loss, 1);
  EXPECT_EQ(Current().Win, 0);
  EXPECT_EQ(t.game.MatchNumber, 2);
  EXPECT_EQ(t.game.ComputerMoney, 10000);
  EXPECT_EQ(t.game.PlayerMoney, 10000);
  EXPECT_EQ(t.game.PotMoney, 0);
  EXPECT_FALSE(t.game.RoundOpen);
  EXPECT_EQ(t.Text(Control::BtRunGame), "開始牌局");
  for (int p = 1; p <= 10; ++p)
    EXPECT_TRUE(t.Visible(CardControl(p)) && !t.display.CardAt(p).FaceUp);
  EXPECT_FALSE(t.window.released);
  EXPECT_FALSE(std::filesystem::exists("DV.SAV"));

  anotherMatch_ = false;
  PlayToBankruptcy(true);
  ASSERT_EQ(bankruptcies_.size(), 2u);
  EXPECT_EQ(bankruptcies_[1], kComputerBankrupt);
  EXPECT_TRUE(t.window.released);
  PlayerRegistry saved;
  ReadRecordFile(saved);
  EXPECT_EQ(saved.PlayerRecs[1].Name.Bytes(), "ANN");
  EXPECT_EQ(saved.PlayerRecs[1].Win, 1);
  EXPECT_EQ(saved.PlayerRecs[1].Loss, 1);
  EXPECT_DOUBLE_EQ(saved.PlayerRecs[1].WinRate.Value(), Real48::Round(1.002L).Value());
}

struct CorruptCount {
  const char* name;
  bool playerBroke;
};

class CountAtTheLimit : public WholeMatch, public ::testing::WithParamInterface<CorruptCount> {};

// A record file may hold any count; the match's result does not wrap it around.
TEST_P(CountAtTheLimit, StaysThere) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  PlayerRecord& current = t.registry.PlayerRecs[kCurrentPlayerSlot];
  current.Win = kMax;
  current.Loss = kMax;
  anotherMatch_ = true;
  Open();
  (GetParam().playerBroke ? t.game.PlayerMoney : t.game.ComputerMoney) = 0;
  t.Do(BtRunGameClick);
  ASSERT_EQ(bankruptcies_.size(), 1u);
  EXPECT_EQ(current.Win, kMax);
  EXPECT_EQ(current.Loss, kMax);
  EXPECT_EQ(t.game.MatchNumber, 2);
}

INSTANTIATE_TEST_SUITE_P(Bankruptcies, CountAtTheLimit,
                         ::testing::Values(CorruptCount{"PlayerBroke", true},
                                           CorruptCount{"ComputerBroke", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace durorave::test
