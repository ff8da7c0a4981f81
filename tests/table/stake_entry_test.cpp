#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "table/player_stakes.h"
#include "table/round_flow.h"
#include "table/table_screen.h"
#include "table_fixture.h"

namespace durorave::test {
namespace {

constexpr int32_t kUntouched = 4242;

struct StakeCase {
  const char* name;
  const char* text;
  std::optional<int32_t> betAmount;  // empty: BetAmount keeps its value
  bool played;                       // the stake is paid
  bool asked = false;                // the all-in question comes (answered No)
};

class StakeEntry : public TableTest, public ::testing::WithParamInterface<StakeCase> {};

// With the player's say on street 1, 9995 each.
TEST_P(StakeEntry, ReadsTheTypedStake) {
  const StakeCase& c = GetParam();
  Open();
  t.Do(BtRunGameClick);
  t.SetCards("Td Jh 9s 3c 4d", "2h Kc Qd 7s 6c");
  t.Do(BtRunGameClick);
  ASSERT_EQ(t.game.BetState, BetState::PlayerHasSay);
  t.game.BetAmount = kUntouched;
  const GameState before = t.game;

  t.Stake(c.text);

  if (c.played) {
    // Paid as read; the computer's answer may since have set BetAmount itself.
    EXPECT_EQ(t.game.PlayerMoney, before.PlayerMoney - *c.betAmount);
  } else {
    EXPECT_EQ(t.game.BetAmount, c.betAmount.value_or(kUntouched));
    EXPECT_EQ(t.game.PlayerMoney, before.PlayerMoney);
    EXPECT_EQ(t.game.PotMoney, before.PotMoney);
    EXPECT_EQ(t.game.BetState, BetState::PlayerHasSay);
    EXPECT_EQ(t.Text(Control::LabelMessg), "你話事\r下注多少？");
    EXPECT_EQ(t.Text(Control::EdFollowAmount), c.text);
  }
  EXPECT_EQ(t.window.events.size() == 1 && t.window.events[0].contains("box"), c.asked);
}

INSTANTIATE_TEST_SUITE_P(Syntax, StakeEntry,
                         ::testing::Values(StakeCase{"Empty", "", std::nullopt, false},
                                           StakeCase{"Zero", "0", 0, false},
                                           StakeCase{"MinusFive", "-5", -5, false},
                                           StakeCase{"MinusZero", "-0", 0, false},
                                           StakeCase{"Letters", "abc", std::nullopt, false},
                                           StakeCase{"LeadingSpace", " 12", 12, true},
                                           StakeCase{"Dollar", "$100", 100, true},
                                           StakeCase{"SpaceThenDollar", " $12", 12, true},
                                           StakeCase{"NegativeDollar", "-$5", -5, false},
                                           StakeCase{"DollarSpace", "$ 100", std::nullopt, false},
                                           StakeCase{"DollarHex", "$1F", std::nullopt, false},
                                           StakeCase{"TrailingLetter", "12a", std::nullopt, false},
                                           StakeCase{"TrailingSpace", "12 ", std::nullopt, false},
                                           StakeCase{"Plus", "+7", 7, true},
                                           StakeCase{"SpaceAfterSign", "- 5", std::nullopt, false},
                                           StakeCase{"DollarAlone", "$", std::nullopt, false},
                                           StakeCase{"Exponent", "1e3", std::nullopt, false},
                                           StakeCase{"AllIn", "99999", 9995, false, true}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

struct AllInCase {
  int32_t playerMoney, computerMoney, toFollow, stake;
  const char* question;
  int32_t allIn;
};

class AllInQuestion : public TableTest, public ::testing::WithParamInterface<AllInCase> {};

TEST_P(AllInQuestion, NamesTheBankrollReachedAndFixesWhatBothCanMatch) {
  const AllInCase& c = GetParam();
  t.game.PlayerMoney = c.playerMoney;
  t.game.ComputerMoney = c.computerMoney;
  t.game.ToFollow = c.toFollow;
  TableContext context = t.Context();
  EXPECT_FALSE(CheckStake(context, std::to_string(c.stake)));
  ASSERT_EQ(t.window.events.size(), 1u);
  EXPECT_EQ(t.window.events[0]["box"], "confirmation");
  EXPECT_EQ(t.window.events[0]["text"], c.question);
  EXPECT_EQ(t.game.BetAmount, c.allIn);
  EXPECT_EQ(t.game.PlayerMoney, c.playerMoney);
  EXPECT_EQ(t.game.ComputerMoney, c.computerMoney);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, AllInQuestion,
    ::testing::Values(
        AllInCase{1000, 18800, 200, 800, "下注相等於你所有金錢\r\r是否想一次 Show 晒？", 800},
        AllInCase{1000, 18800, 200, 900, "下注超越你所有金錢\r\r是否想一次 Show 晒？", 800},
        AllInCase{1000, 500, 200, 900, "下注超越你所有金錢\r\r是否想一次 Show 晒？", 500},
        AllInCase{9000, 500, 0, 600, "下注超越我所有金錢\r\r是否想一次 Show 晒？", 500},
        AllInCase{9000, 500, 0, 500, "下注相等於我所有金錢\r\r是否想一次 Show 晒？", 500},
        // Added to what is owed, the largest number that reads goes past the int32 limit.
        AllInCase{1000, 18800, 200, std::numeric_limits<int32_t>::max(),
                  "下注超越你所有金錢\r\r是否想一次 Show 晒？", 800}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(TableTest, AStakeBelowBothBankrollsStandsWithoutAQuestion) {
  t.game.PlayerMoney = 1000;
  t.game.ComputerMoney = 18800;
  t.game.ToFollow = 200;
  TableContext context = t.Context();
  EXPECT_TRUE(CheckStake(context, "799"));
  EXPECT_EQ(t.game.BetAmount, 799);
  EXPECT_TRUE(t.window.events.empty());
}

}  // namespace
}  // namespace durorave::test
