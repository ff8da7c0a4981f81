#include "table/chance_display.h"

#include <gtest/gtest.h>

#include <random>

#include "support/card_notation.h"
#include "support/owner_queue.h"
#include "table/table_screen.h"
#include "table_fixture.h"

namespace durorave::test {
namespace {

TEST(ChanceCaption, SaysTheFigureAndThePriceOfAFollow) {
  const WinChance exact{.Chance = 0.4139, .Exact = true};
  const WinChance sampled{.Chance = 0.4061, .Margin = 0.0082, .Exact = false};
  const WinChance wide{.Chance = 0.7, .Margin = 0.0151, .Exact = false};
  struct Case {
    WinChance chance;
    int32_t toFollow;
    int32_t pot;
    const char* said;
  };
  const Case cases[] = {
      {exact, 0, 562, "勝算 41 %"},
      {sampled, 0, 10, "勝算 41 % ± 1"},
      {wide, 0, 10, "勝算 70 % ± 2"},
      {exact, 552, 1114, "跟 $552 博 $1114：需勝算 33 %，你有 41 %"},
      {sampled, 100, 100, "跟 $100 博 $100：需勝算 50 %，你有 41 % ± 1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChanceCaption(c.chance, c.toFollow, c.pot).Chinese(), c.said);
}

// A table whose player turned Options → Show Chances on; its window's
// handlers run through the screen's entry points, as a window's do.
class ChanceDisplayTest : public TableTest {
 protected:
  void Click(Control control) {
    TableContext context = t.Context();
    context.Chances = finder_;
    ClickControl(context, control);
  }
  void Choose(MenuItem item) {
    TableContext context = t.Context();
    context.Chances = finder_;
    ChooseMenuItem(context, item);
  }
  void Found() {
    TableContext context = t.Context();
    context.Chances = finder_;
    ChanceFound(context);
  }
  const ControlShown& Label() const {
    return t.window.rendered->Controls[static_cast<size_t>(Control::LabelChance)];
  }
  ChanceFinder* finder_ = nullptr;
};

TEST_F(ChanceDisplayTest, TheMenuTurnsTheFigureOnAndOffAndKeepsTheChoice) {
  Open();
  Click(Control::BtRunGame);  // the round set up
  t.SetCards("Kc Kd 2h 3s 4c", "9c 9d 9h Ts Jc");
  Click(Control::BtRunGame);  // street 1
  EXPECT_FALSE(Label().Visible);
  EXPECT_FALSE(t.display[MenuItem::ShowChances1].Checked);

  Choose(MenuItem::ShowChances1);
  EXPECT_TRUE(t.game.ShowChances);
  EXPECT_EQ(t.window.showChancesKept, true);
  EXPECT_TRUE(t.window.rendered->Menu[static_cast<size_t>(MenuItem::ShowChances1)].Checked);
  EXPECT_TRUE(Label().Visible);
  // The player sees a pair of nines against a king showing.
  const WinChance chance = ChanceToWin({{Card{9, 2}, Card{9, 1}}, {Card{13, 1}}});
  const std::string caption = Label().Text.Chinese();
  EXPECT_NE(caption.find(ChancePercent(chance)), std::string::npos) << caption;

  Choose(MenuItem::ShowChances1);
  EXPECT_FALSE(t.game.ShowChances);
  EXPECT_EQ(t.window.showChancesKept, false);
  EXPECT_FALSE(Label().Visible);
}

TEST_F(ChanceDisplayTest, TheFigureFollowsTheStreetsAndLeavesWithTheRound) {
  t.game.ShowChances = true;
  Open();
  Click(Control::BtRunGame);
  EXPECT_FALSE(Label().Visible) << "nothing dealt yet";
  t.SetCards("Kc Kd 2h 3s 4c", "9c 9d 9h Ts Jc");
  Click(Control::BtRunGame);
  std::string before = Label().Text.Chinese();
  EXPECT_TRUE(Label().Visible);
  for (int street = 2; street <= 4 && t.game.RoundOpen && !t.game.CanFlipComputerHole; ++street) {
    if (t.display[Control::BtDialogFollow].Visible) {
      Click(Control::BtDialogFollow);
    } else {
      t.Type("10");
      Click(Control::BtRaise);
      if (t.display[Control::BtDialogFollow].Visible) Click(Control::BtDialogFollow);
    }
    if (!t.game.RoundOpen || t.game.CanFlipComputerHole) break;
    EXPECT_EQ(t.game.Cards.Streets, street);
    const std::string now = Label().Text.Chinese();
    EXPECT_TRUE(Label().Visible);
    if (PlayerOwes(t.game.BetState)) {
      EXPECT_EQ(now.rfind("跟 $" + std::to_string(t.game.ToFollow) + " 博 $" +
                              std::to_string(t.game.PotMoney) + "：需勝算 ",
                          0),
                0u)
          << now;
    }
    // From the third street on, the figure is exact.
    if (street >= 3) {
      EXPECT_EQ(now.find("±"), std::string::npos) << now;
    }
    before = now;
  }
  // Played to its end or folded, the round shows no figure.
  while (t.game.RoundOpen && !t.game.CanFlipComputerHole) Click(Control::BtRunGame);
  EXPECT_FALSE(Label().Visible);
}

TEST_F(ChanceDisplayTest, BesideTheWindowTheTableNeverWaitsAndANewerStreetWins) {
  OwnerQueue owner;
  int told = 0;
  ChanceFinder finder(owner.Poster(), [&told] { ++told; });
  finder_ = &finder;
  t.game.ShowChances = true;
  Open();
  Click(Control::BtRunGame);
  t.SetCards("Kc Kd 2h 3s 4c", "9c 9d 9h Ts Jc");
  Click(Control::BtRunGame);
  EXPECT_EQ(Label().Text.Chinese(), "勝算計算中……");
  const std::optional<SeenCards> first = SeenByPlayer(t.game);
  ASSERT_TRUE(first);
  // A newer view before the first is found: the first's work stops and it
  // is never told.
  SeenCards newer = *first;
  newer.Own[1] = Card{10, 3};
  EXPECT_FALSE(finder.Figure(newer));
  while (told == 0) owner.RunNext();
  EXPECT_TRUE(finder.Figure(newer));
  // Back to the table's own view: found anew, then shown.
  Found();
  EXPECT_EQ(Label().Text.Chinese(), "勝算計算中……");
  while (told == 1) owner.RunNext();
  Found();
  const std::string caption = Label().Text.Chinese();
  EXPECT_NE(caption.find(ChancePercent(ChanceToWin(*first))), std::string::npos) << caption;
  owner.RunAll();
  EXPECT_EQ(told, 2);
}

// Random play, once with the figure shown and once without: the deals, the
// computer's moves, every caption and every box are the same.
TEST_F(ChanceDisplayTest, ShowingTheFigureChangesNothingOfTheGame) {
  const Table start = t;
  int figures = 0;
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    Table shown = start;
    Table hidden = start;
    shown.game.ShowChances = true;
    shown.clock = hidden.clock = FixedClock(int64_t{seed} * 7919 % 86400000);
    std::mt19937 shownRandom(seed), hiddenRandom(seed);
    auto answer = [](std::mt19937& random) {
      return [&random](MessageKind, const std::string&) { return random() % 2 == 0; };
    };
    shown.window.answerer = answer(shownRandom);
    hidden.window.answerer = answer(hiddenRandom);
    for (Table* table : {&shown, &hidden}) table->Do(TableWindowOpened);
    std::mt19937 pick(seed);
    for (int step = 0; step < 100 && !hidden.window.released; ++step) {
      const uint32_t roll = pick() % 10;
      const std::string stake = std::to_string(pick() % 300);
      for (Table* table : {&shown, &hidden}) {
        TableContext context = table->Context();
        if (roll < 5) {
          ClickControl(context, Control::BtRunGame);
        } else if (roll < 8) {
          ClickControl(context, Control::BtDialogFollow);
        } else {
          StakeTextEdited(context, stake);
          ClickControl(context, Control::BtRaise);
        }
      }
      GameState game = shown.game;
      game.ShowChances = false;
      ASSERT_TRUE(SameGame(game, hidden.game)) << "seed " << seed << " step " << step;
      TableDisplay display = shown.display;
      figures += display[Control::LabelChance].Visible;
      display[Control::LabelChance] = hidden.display[Control::LabelChance];
      display[MenuItem::ShowChances1] = hidden.display[MenuItem::ShowChances1];
      ASSERT_EQ(display, hidden.display) << "seed " << seed << " step " << step;
      ASSERT_EQ(shown.history, hidden.history);
      ASSERT_EQ(shown.window.events, hidden.window.events);
    }
  }
  EXPECT_GT(figures, 40);
}

}  // namespace
}  // namespace durorave::test
