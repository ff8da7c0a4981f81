// The window and durorave-sim play the same script from the same seed and
// must agree after every action: what each control shows, which controls
// are visible, the cards on the table, the music menu, the money and the
// whole game state behind it, the records, and what happened on the way
// (pauses, questions, tunes, dialogs, refusals, errors).
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <random>

#include "sim/registry_json.h"
#include "sim/sim_runner.h"
#include "sim/state_report.h"
#include "table_harness.h"
#include "ui/card_face.h"
#include "ui/card_widget.h"
#include "ui/ranking_grid.h"
#include "ui/record_view.h"
#include "table_script.h"

namespace durorave::test {
namespace {

// The lobby's part: register ANN without a password and start the table.
constexpr char kPrelude[] = "click btNewPlayer\ntype EdName ANN\nclick BtOk\nclick BtStart\n";
constexpr int kPreludeLines = 5;  // start-up and one line per prelude action

constexpr Control kTextControls[] = {
    Control::BtRunGame,          Control::BtDialogFollow,   Control::BtRaise,
    Control::EdFollowAmount,     Control::LabelWhoWin,      Control::LabelMessg,
    Control::LabelScore1,        Control::LabelScore2,      Control::LbPlayerName,
    Control::LabelComputerMoney, Control::LabelPlayerMoney, Control::LabelPotMoney};

// What the control itself shows, line breaks written as the game writes them.
std::string Shows(QWidget* widget) {
  QString text;
  if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
  if (auto* button = qobject_cast<QPushButton*>(widget)) text = button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) text = edit->text();
  return text.replace(QLatin1Char('\n'), QLatin1Char('\r')).toStdString();
}

class SimAgreementTest : public TableWindowTest {
 protected:
  // The table as the driver reports it, read from the window's controls.
  Event TableReport() const {
    Event cards = Event::array();
    for (int p = 1; p <= 10; ++p)
      cards.push_back({game.DealtCards[p].Rank, game.DealtCards[p].Suit});
    Event visible = Event::array();
    for (int i = 0; i <= static_cast<int>(Control::Chip42); ++i) {
      const auto control = static_cast<Control>(i);
      if (!form->Widget(control)->isHidden()) visible.push_back(ControlName(control));
    }
    Event faceUp = Event::array();
    for (int p = 1; p <= 10; ++p)
      if (form->CardAt(p)->ShowCard()) faceUp.push_back(ControlName(CardControl(p)));
    Event texts = Event::object();
    for (Control c : kTextControls) texts[std::string(ControlName(c))] = Shows(form->Widget(c));
    Event checked = Event::array();
    Event captions = Event::array();
    for (int i = static_cast<int>(MenuItem::Music11); i <= static_cast<int>(MenuItem::NoMusic1);
         ++i) {
      QAction* action = form->Action(static_cast<MenuItem>(i));
      if (action->isChecked()) checked.push_back(action->objectName().toStdString());
      captions.push_back(action->text().toStdString());
    }
    const std::string file = std::filesystem::path(player.FileName()).filename().string();
    return {{"cards", cards},
            {"visible", visible},
            {"faceUp", faceUp},
            {"texts", texts},
            {"CutCard", form->Action(MenuItem::CutCard)->isEnabled()},
            {"maximized", form->windowState().testFlag(Qt::WindowMaximized)},
            {"music",
             {{"checked", checked},
              {"captions", captions},
              {"file", file},
              {"open", player.IsOpen()},
              {"playing", player.Mode() == PlayerMode::Playing}}}};
  }

  // The cards' pictures are those of the dealt cards.
  void ExpectCardPictures() const {
    for (int p = 1; p <= 10; ++p) {
      if (game.DealtCards[p].Rank == 0) continue;
      const CardFace shown{form->CardAt(p)->Card(), form->CardAt(p)->Suit()};
      EXPECT_EQ(shown, FaceOf(game.DealtCards[p])) << "Card" << p;
    }
  }

  void ExpectAgreement(const Event& sim, const std::string& step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(events, sim["events"]);
    EXPECT_EQ(GameReport(game), sim["game"]);
    EXPECT_EQ(AiReport(game), sim["ai"]);
    EXPECT_EQ(RecordsJson(registry), sim["records"]);
    EXPECT_EQ(lobby.shown, sim["lobby"]["shown"].get<bool>());
    if (form->IsReleased()) {
      EXPECT_TRUE(sim["table"].is_null());
    } else {
      EXPECT_EQ(TableReport(), sim["table"]);
      ExpectCardPictures();
    }
  }

  // Plays the script in the window and through durorave-sim, comparing after every step.
  void PlayBoth(int64_t seed, const std::string& script) {
    TemporaryDirectory simDir;
    WriteMusicFiles(simDir.path());
    const SimRun run = RunSim({"--seed", std::to_string(seed), "--dir", simDir.path().string()},
                              kPrelude + script);
    ASSERT_EQ(run.exitStatus, 0);
    ASSERT_GT(run.lines.size(), static_cast<size_t>(kPreludeLines));

    Create(seed);
    // Everything a player notices goes into one log, as in the driver.
    form->sleep = [this](int ms) { events.push_back({{"pause", ms}}); };
    form->errorBox = [this](const std::string& text) { events.push_back({{"error", text}}); };
    form->runDialog = [this](QDialog& dialog) {
      auto* view = qobject_cast<RecordView*>(&dialog);
      if (!view) {
        events.push_back({{"show", "TAboutBox"}});
        return;
      }
      Event grid = Event::array();
      for (int row = 1; row <= 9; ++row) {
        Event cells = Event::array();
        for (int column = 0; column < 3; ++column)
          cells.push_back(view->Grid()->item(row, column)->text().toStdString());
        grid.push_back(cells);
      }
      events.push_back({{"show", "TRecForm"}, {"grid", grid}});
    };
    TableScript table(*form, script);
    auto askScript = form->asker;
    form->asker = [this, askScript](MessageKind kind, const std::string& text) {
      const bool yes = askScript(kind, text);
      events.push_back(
          {{"box", MessageKindName(kind)}, {"text", text}, {"answer", yes ? "yes" : "no"}});
      return yes;
    };
    table.onTrackEnd = [this] {
      if (player.Mode() == PlayerMode::Playing) player.TrackEnd();
    };
    form->StartMatch();
    form->show();
    // The lobby's Start opened the table: the last prelude line.
    ExpectAgreement(Event::parse(run.lines[kPreludeLines - 1]), "the table opened");

    size_t line = kPreludeLines;
    for (events.clear(); table.Step(); events.clear()) {
      if (!table.Refusal().empty()) events.push_back({{"refused", table.Refusal()}});
      ASSERT_LT(line, run.lines.size()) << table.Action();
      const Event sim = Event::parse(run.lines[line++]);
      ASSERT_EQ(sim["action"], table.Action());
      ExpectAgreement(sim, std::to_string(line - 1) + ": " + table.Action());
      if (HasFailure() || form->IsReleased()) return;
    }
    EXPECT_EQ(line, run.lines.size());
  }
};

TEST_F(SimAgreementTest, ARoundToTheShowdownWithTheMenusOnTheWay) {
  PlayBoth(kComputerBetsFirst + 1, R"(click Card6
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
menu Max1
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

TEST_F(SimAgreementTest, AnAllInOfTheComputerPlayedOutWithItsPauses) {
  PlayBoth(kComputerStakesAllFirst, R"(click BtRunGame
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
}

TEST_F(SimAgreementTest, TheComputersRaiseAnsweredWithAnAllIn) {
  PlayBoth(kComputerBetsFirst + 10, R"(click BtRunGame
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
  std::mt19937 draw(seed);
  const std::vector<std::string> stakes = {"",   "0",   "-5",  "abc",  "1",     "10",
                                           "55", "120", "999", "5000", "99999", "123456"};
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
    if (action == "stake") {
      script += "type EdFollowAmount " + stakes[draw() % stakes.size()] + "\n";
      action = "click BtRaise";
    }
    script += action + "\n";
    // Leaving is mostly declined, so that the game goes on.
    if (action == "menu Exit1") {
      script += draw() % 8 == 0 ? "answer yes\n" : "answer no\n";
    } else if (draw() % 3 == 0) {
      script += draw() % 2 ? "answer yes\n" : "answer no\n";
    }
  }
  return script;
}

class RandomGameAgreement : public SimAgreementTest,
                            public ::testing::WithParamInterface<uint32_t> {};

TEST_P(RandomGameAgreement, LongGamesOfRandomActions) {
  PlayBoth(kComputerBetsFirst + static_cast<int64_t>(GetParam()) * 7919,
           RandomScript(GetParam(), 400));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGameAgreement, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace durorave::test
