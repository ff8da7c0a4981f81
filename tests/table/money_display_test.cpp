/*
 * Checks how ShowMoney turns the game's money into chip piles and labels. The player's money is
 * split into decimal digits: ones go to chips 1–10, tens to 12–20, hundreds to 22–30 and thousands
 * to 32–40, and chips 41 and 42 stand for 5000 each. Each case compares the piles, the
 * five-thousand chips and the "$" label with hand-worked values.
 */
#include "table/money_display.h"

#include <gtest/gtest.h>

#include "table/table_display.h"

namespace durorave {
namespace {

// How many chips of a pile show; fails unless they are the bottom ones
// (the highest-numbered), as a pile grows upward.
int PileHeight(const TableDisplay& shown, int first, int last) {
  // Counts visible chips from the bottom chip (last) upward and stops at the first hidden one. For
  // example, with first=1 and last=10, if only chips 8–10 show, the height is 3 and chips 1–7 must
  // all be hidden.
  int height = 0;
  for (int n = last; n >= first; --n) {
    if (!shown[ChipControl(n)].Visible) break;
    ++height;
  }
  for (int n = first; n <= last - height; ++n)
    EXPECT_FALSE(shown[ChipControl(n)].Visible) << "Chip" << n << " floats above its pile";
  return height;
}

// One expected layout: the pile heights, plus whether each 5000 chip shows.
struct ChipCase {
  int32_t money;
  int ones, tens, hundreds, thousands;
  bool chip41, chip42;
};

class ChipPiles : public ::testing::TestWithParam<ChipCase> {};

TEST_P(ChipPiles, ShowThePlayersMoney) {
  const ChipCase& c = GetParam();
  GameState game;
  game.PlayerMoney = c.money;
  // Keeps the two bankrolls summing to 20000.
  game.ComputerMoney = 20000 - c.money;
  TableDisplay shown;
  ShowMoney(game, shown);
  EXPECT_EQ(PileHeight(shown, 1, 10), c.ones);
  EXPECT_EQ(PileHeight(shown, 12, 20), c.tens);
  EXPECT_EQ(PileHeight(shown, 22, 30), c.hundreds);
  EXPECT_EQ(PileHeight(shown, 32, 40), c.thousands);
  EXPECT_EQ(shown[Control::Chip41].Visible, c.chip41);
  EXPECT_EQ(shown[Control::Chip42].Visible, c.chip42);
  EXPECT_EQ(shown[Control::LabelPlayerMoney].Text.Chinese(), "$" + std::to_string(c.money));
  // The chips add up to the money.
  EXPECT_EQ(
      c.ones + 10 * c.tens + 100 * c.hundreds + 1000 * c.thousands + 5000 * (c.chip41 + c.chip42),
      c.money);
}

// 10000 fills the ones pile to 10 because 10+90+900+9000 = 10000. 10001 uses one 5000 chip:
// 5000+5·1000+1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChipPiles,
    ::testing::Values(
        ChipCase{0, 0, 0, 0, 0, false, false}, ChipCase{5, 5, 0, 0, 0, false, false},
        ChipCase{1234, 4, 3, 2, 1, false, false}, ChipCase{9999, 9, 9, 9, 9, false, false},
        ChipCase{10000, 10, 9, 9, 9, false, false}, ChipCase{10001, 1, 0, 0, 5, false, true},
        ChipCase{14999, 9, 9, 9, 9, false, true}, ChipCase{15000, 0, 0, 0, 5, true, true},
        ChipCase{17345, 5, 4, 3, 7, true, true}, ChipCase{19999, 9, 9, 9, 9, true, true},
        ChipCase{20000, 10, 9, 9, 9, true, true}),
    [](const auto& info) { return "Money" + std::to_string(info.param.money); });

// The player and pot labels carry a "$", but the computer's label does not.
TEST(MoneyLabels, ComputerWithoutDollarSignPotAndPlayerWithIt) {
  GameState game;
  game.ComputerMoney = 10000;
  game.PlayerMoney = 9990;
  game.PotMoney = 10;
  TableDisplay shown;
  ShowMoney(game, shown);
  EXPECT_EQ(shown[Control::LabelComputerMoney].Text.Chinese(), "10000");
  EXPECT_EQ(shown[Control::LabelPlayerMoney].Text.Chinese(), "$9990");
  EXPECT_EQ(shown[Control::LabelPotMoney].Text.Chinese(), "$10");
}

// Only an ante can take the money below 0: the ones digit is then negative
// and its pile stays as it was; the other digits are 0.
TEST(ChipPiles, ANegativeBankrollKeepsTheOnesPile) {
  // The first call sets the ones pile to 3, so the second call's -2 can be seen to leave it
  // unchanged.
  GameState game;
  game.PlayerMoney = 3;
  TableDisplay shown;
  ShowMoney(game, shown);
  game.PlayerMoney = -2;
  ShowMoney(game, shown);
  EXPECT_EQ(shown[Control::LabelPlayerMoney].Text.Chinese(), "$-2");
  EXPECT_EQ(PileHeight(shown, 1, 10), 3);
  EXPECT_EQ(PileHeight(shown, 12, 20), 0);
  EXPECT_FALSE(shown[Control::Chip41].Visible || shown[Control::Chip42].Visible);
}

TEST(ChipPiles, TheTopWhiteChipGoesWhenTenThousandBecomesLess) {
  GameState game;
  game.PlayerMoney = 10000;
  TableDisplay shown;
  ShowMoney(game, shown);
  ASSERT_TRUE(shown[Control::Chip1].Visible);
  // Chip1 tops a full ones pile of 10, which only 10000 and 20000 produce.
  for (int32_t money : {9995, 10005, 20000, 15000}) {
    game.PlayerMoney = money;
    ShowMoney(game, shown);
    EXPECT_EQ(shown[Control::Chip1].Visible, money == 20000) << money;
  }
}

}  // namespace
}  // namespace durorave
