// The window draws exactly what the logic's display says: after every action
// of long scripts, played with real clicks, keys and menu choices, each
// control's visibility, enabled state, text and spoken name, each card's
// picture and side, and each menu item's state and caption.
#include <QAction>
#include <random>

#include "table_harness.h"
#include "table_script.h"
#include "ui/card_face.h"
#include "ui/card_widget.h"

namespace durorave::test {
namespace {

// Fixture for the render tests: Play drives a scripted game through the window and calls
// ExpectWindowShows after each step to compare the widgets against the logic's display.
class TableRenderTest : public TableWindowTest {
 protected:
  // Walks every control index from 0 to kControlCount - 1, every card position from kFirstPosition
  // to kLastPosition and every menu item, so a control added to the enum is checked without
  // editing this method; SCOPED_TRACE labels each failure with the step it came from.
  void ExpectWindowShows(const TableDisplay& display, const std::string& step) {
    SCOPED_TRACE(step);
    for (int i = 0; i < kControlCount; ++i) {
      const auto control = static_cast<Control>(i);
      const ControlShown& shown = display[control];
      QWidget* widget = Widget(control);
      EXPECT_EQ(Shown(control), shown.Visible) << ControlName(control);
      EXPECT_EQ(widget->isEnabled(), shown.Enabled) << ControlName(control);
      // Card widgets and controls named Chip… or ImgChip… have no text, so only their visibility
      // and enabled state are compared.
      if (qobject_cast<CardWidget*>(widget) || ControlName(control).starts_with("Chip") ||
          ControlName(control).starts_with("ImgChip"))
        continue;
      EXPECT_EQ(Text(control), shown.Text.Chinese()) << ControlName(control);
      // The stake box's spoken name is not compared. For every other control the spoken name must
      // equal its text with carriage returns turned into spaces, ampersands dropped and whitespace
      // collapsed; for example "&Deal\r$5" becomes "Deal $5".
      if (control != Control::EdFollowAmount) {
        EXPECT_EQ(widget->accessibleName(), QString::fromStdString(shown.Text.Chinese())
                                                .replace(QLatin1Char('\r'), QLatin1Char(' '))
                                                .remove(QLatin1Char('&'))
                                                .simplified())
            << ControlName(control);
      }
    }
    for (int p = kFirstPosition; p <= kLastPosition; ++p) {
      const CardShown& card = display.CardAt(p);
      EXPECT_EQ(FaceUp(p), card.FaceUp) << "Card" << p;
      // A position whose face has rank 0 has only its side checked; its picture and spoken name
      // are skipped.
      if (card.Face.Rank == 0) continue;
      const CardFace face = FaceOf(card.Face);
      EXPECT_EQ((CardFace{Card(p)->Card(), Card(p)->Suit()}), face) << "Card" << p;
      // A card whose control the display hides must have an empty spoken name; a shown card is
      // named from its face and side.
      EXPECT_EQ(Card(p)->accessibleName(),
                display[CardControl(p)].Visible ? SpokenName(face, card.FaceUp) : QString())
          << "Card" << p;
    }
    for (int i = 0; i < kMenuItemCount; ++i) {
      const auto item = static_cast<MenuItem>(i);
      const MenuItemShown& shown = display[item];
      EXPECT_EQ(Action(item)->isEnabled(), shown.Enabled) << MenuItemName(item);
      EXPECT_EQ(Action(item)->isChecked(), shown.Checked) << MenuItemName(item);
      EXPECT_EQ(Action(item)->text().toStdString(), shown.Caption.Chinese()) << MenuItemName(item);
    }
  }

  // Plays the script in the window, comparing it with its display after every step.
  void Play(int64_t seed, const std::string& script) {
    // The script is tied to this fixture; the fixture's player receives the track ends.
    TableScript table(script, *this);
    // A track end is passed on to the player only while it is Playing, so an ended track that
    // comes in after the music stopped has no effect.
    table.onTrackEnd = [this] {
      if (player.Mode() == PlayerMode::Playing) player.TrackEnd();
    };
    Create(seed, &table);
    form->StartMatch();
    form->show();
    // The window is checked once before the first scripted action, right after StartMatch and
    // show.
    ExpectWindowShows(form->Shown(), "the table opened");
    int played = 0;
    // The loop ends when the window has been released or the script has no more steps; the trace
    // reads, for example, "3: menu CutCard".
    while (!released && table.Step(*form)) {
      ++played;
      ExpectWindowShows(form->Shown(), std::to_string(played) + ": " + table.Action());
      // Playing stops at the first mismatch, so one wrong step does not bury the report under
      // failures from every later step.
      if (HasFailure()) return;
    }
  }
};

TEST_F(TableRenderTest, ARoundToTheShowdownWithTheMenusOnTheWay) {
  Play(kComputerBetsFirst + 1, R"(click Card6
click BtRunGame
menu CutCard
menu CutCard
click Card2
answer yes
click BtRunGame
menu CutCard
click Card6
type EdFollowAmount 1234567
type EdFollowAmount abc
click BtRaise
click BtDialogFollow
tick
trackend
tick
menu NoMusic1
menu NoMusic1
menu Music31
type EdFollowAmount 10
click BtRaise
click BtDialogFollow
type EdFollowAmount 10
click BtRaise
click BtDialogFollow
type EdFollowAmount 10
click BtRaise
click BtDialogFollow
menu PlayerRec
menu AboutDurorave1
click Card1
click BtRunGame
click BtRunGame
menu Exit1
answer no
click BtRunGame
click BtRunGame
menu Exit1
answer yes
)");
}

TEST_F(TableRenderTest, AnAllInOfTheComputerPlayedOutWithItsPauses) {
  std::vector<TableDisplay> duringPauses;
  // Each pause in the computer's play is checked and recorded while it lasts.
  duringPause = [&](int) {
    duringPauses.push_back(form->Shown());
    ExpectWindowShows(form->Shown(), "pause");
  };
  Play(kComputerStakesAllFirst, R"(click BtRunGame
click BtRunGame
click BtDialogFollow
click BtRunGame
answer yes
click BtRunGame
click BtRunGame
click BtDialogFollow
click BtRunGame
answer yes
)");
  // Without a pause the check inside the callback never ran, so the test fails.
  EXPECT_FALSE(duringPauses.empty());
}

TEST_F(TableRenderTest, TheComputersRaiseAnsweredWithAnAllIn) {
  Play(kComputerBetsFirst + 10, R"(click BtRunGame
click BtRunGame
type EdFollowAmount 100
click BtRaise
type EdFollowAmount 99999
click BtRaise
answer no
type EdFollowAmount 99999
click BtRaise
answer yes
click BtDialogFollow
click BtRunGame
answer no
)");
}

// A long game of actions drawn at random, many of them out of turn.
std::string RandomScript(uint32_t seed, int actions) {
  // Seeding the engine makes each seed always produce the same script.
  std::mt19937 draw(seed);
  const std::vector<std::string> stakes = {"",   "0",   "-5",  "abc",  "1",     "10",
                                           "55", "120", "999", "5000", "99999", "123456"};
  // The weights sum to 95. A pick is drawn from 0 to 94, and the loop below subtracts weights
  // until the pick falls inside one; for example 55 drops to 25, then to 3, and lands on "stake".
  const std::vector<std::pair<int, std::string>> weighted = {{30, "click BtRunGame"},
                                                             {22, "click BtDialogFollow"},
                                                             {16, "stake"},
                                                             {4, "click Card1"},
                                                             {4, "click Card6"},
                                                             {4, "menu CutCard"},
                                                             {5, "tick"},
                                                             {3, "trackend"},
                                                             {2, "menu MusicRandom1"},
                                                             {1, "menu NoMusic1"},
                                                             {1, "menu Music101"},
                                                             {1, "menu PlayerRec"},
                                                             {1, "click Card3"},
                                                             {1, "menu Exit1"}};
  int total = 0;
  for (const auto& [weight, action] : weighted) total += weight;
  std::string script;
  for (int i = 0; i < actions; ++i) {
    int pick = std::uniform_int_distribution<int>(0, total - 1)(draw);
    std::string action;
    for (const auto& [weight, candidate] : weighted) {
      if (pick < weight) {
        action = candidate;
        break;
      }
      pick -= weight;
    }
    // A stake is played as typing one of the listed amounts, valid or not, into the stake box and
    // then clicking BtRaise.
    if (action == "stake") {
      script += "type EdFollowAmount " + stakes[draw() % stakes.size()] + "\n";
      action = "click BtRaise";
    }
    script += action + "\n";
    // Leaving is mostly declined, so that the game goes on.
    if (action == "menu Exit1") {
      // Leaving is confirmed one time in eight.
      script += draw() % 8 == 0 ? "answer yes\n" : "answer no\n";
    } else if (draw() % 3 == 0) {
      script += draw() % 2 ? "answer yes\n" : "answer no\n";
    }
  }
  return script;
}

class RandomGameRender : public TableRenderTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(RandomGameRender, LongGamesOfRandomActions) {
  // Multiplying the parameter by 7919 makes each parameter start from a different deal; each game
  // plays 400 random actions.
  Play(kComputerBetsFirst + static_cast<int64_t>(GetParam()) * 7919, RandomScript(GetParam(), 400));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGameRender, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace durorave::test
