// Rounds played on the real window with the mouse and the keyboard: what the
// player sees at each step, the Enter key, the stake box, pauses, the music
// tick, the question boxes, closing the window and the menus.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/real48.h"
#include "platform/game_files.h"
#include "records/player_registry.h"
#include "table/table_screen.h"
#include "table_harness.h"
#include "ui/about_box.h"
#include "ui/card_face.h"
#include "ui/card_widget.h"
#include "ui/fonts.h"
#include "ui/help_window.h"
#include "ui/language.h"
#include "ui/ranking_grid.h"
#include "ui/record_view.h"
#include "ui/scaling_table_area.h"

namespace durorave::test {
namespace {

bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

int Dollars(const std::string& text) { return std::stoi(text[0] == '$' ? text.substr(1) : text); }

class TablePlayTest : public TableWindowTest {
 protected:
  // Follows every bet and stakes 10 whenever the player has the say, until
  // the round is decided.
  void PlayOutRound() {
    for (int step = 0; step < 20; ++step) {
      if (Shown(Control::BtDialogFollow)) {
        Click(Control::BtDialogFollow);
      } else if (Shown(Control::BtRaise)) {
        TypeStake("10");
        Click(Control::BtRaise);
      } else {
        return;
      }
    }
    FAIL() << "the round does not end";
  }

  // The money on the table as the labels show it.
  int MoneyShown() const {
    return Dollars(Text(Control::LabelComputerMoney)) + Dollars(Text(Control::LabelPlayerMoney)) +
           Dollars(Text(Control::LabelPotMoney));
  }

  QString SpokenCard(int position) const {
    return SpokenName(FaceOf(game.DealtCards[position]), FaceUp(position));
  }
};

TEST_F(TablePlayTest, TheComputerBetsAndTheFollowsGoToTheShowdown) {
  Open(kComputerBetsFirst + 1);
  Click(Control::BtRunGame);
  EXPECT_EQ(Text(Control::BtRunGame), "派牌 $5");
  EXPECT_EQ(Text(Control::LbPlayerName), "ANN");
  EXPECT_TRUE(Action(MenuItem::CutCard)->isEnabled());
  for (int p = 1; p <= 10; ++p) EXPECT_FALSE(Shown(CardControl(p)));

  Click(Control::BtRunGame);
  const std::string message = Text(Control::LabelMessg);
  ASSERT_TRUE(StartsWith(message, "我下注 $")) << message;
  const std::string amount = message.substr(std::string("我下注 $").size(),
                                            message.find('\r') - std::string("我下注 $").size());
  EXPECT_EQ(message, "我下注 $" + amount + "\r輪到你");
  EXPECT_EQ(Widget(Control::LabelMessg)->accessibleName().toStdString(),
            "我下注 $" + amount + " 輪到你");
  EXPECT_EQ(Text(Control::BtDialogFollow), "跟 $" + amount);
  EXPECT_EQ(Widget(Control::BtDialogFollow)->accessibleName().toStdString(), "跟 $" + amount);
  EXPECT_EQ(Text(Control::BtRaise), "加注 $");
  EXPECT_EQ(Text(Control::BtRunGame), "退出此局");
  EXPECT_TRUE(Shown(Control::EdFollowAmount));
  EXPECT_EQ(Text(Control::EdFollowAmount), "");
  EXPECT_EQ(Text(Control::LabelWhoWin), "Computer 話事");
  EXPECT_FALSE(Action(MenuItem::CutCard)->isEnabled());
  for (int p : {1, 2, 6, 7}) EXPECT_TRUE(Shown(CardControl(p))) << p;
  EXPECT_FALSE(Shown(Control::Card3));
  EXPECT_FALSE(FaceUp(1));
  EXPECT_TRUE(FaceUp(2));
  for (int p : {1, 2, 6, 7})
    EXPECT_EQ(Widget(CardControl(p))->accessibleName(), SpokenCard(p)) << p;
  EXPECT_EQ(Widget(Control::Card1)->accessibleName(), "card face down");
  // A card still to come tells a screen reader nothing of itself.
  EXPECT_EQ(Widget(Control::Card3)->accessibleName(), "");
  EXPECT_EQ(MoneyShown(), 20000);

  PlayOutRound();
  EXPECT_EQ(Text(Control::BtRunGame), "OK");
  EXPECT_EQ(Text(Control::LabelWhoWin), "ANN Wins");
  EXPECT_TRUE(StartsWith(Text(Control::LabelMessg), "哎唷，可惜\r𠍾面 $"));
  EXPECT_TRUE(FaceUp(1));
  EXPECT_TRUE(FaceUp(6));
  for (int p = 1; p <= 10; ++p) EXPECT_TRUE(Shown(CardControl(p))) << p;
  EXPECT_NE(Text(Control::LabelScore1).find('\r'), std::string::npos);
  EXPECT_NE(Text(Control::LabelScore2).find('\r'), std::string::npos);
  EXPECT_EQ(MoneyShown(), 20000);

  // The winnings are paid at the next round's set-up.
  const int pot = Dollars(Text(Control::LabelPotMoney));
  const int before = Dollars(Text(Control::LabelPlayerMoney));
  Click(Control::BtRunGame);
  EXPECT_EQ(Dollars(Text(Control::LabelPlayerMoney)), before + pot);
  EXPECT_EQ(Text(Control::BtRunGame), "派牌 $5");
  EXPECT_TRUE(errors.empty());
}

TEST_F(TablePlayTest, AFoldLetsThePlayerTurnTheComputersHoleCard) {
  Open(kComputerBetsFirst);
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);
  ASSERT_EQ(Text(Control::BtRunGame), "退出此局");
  // Before the fold the computer's hole card stays down.
  Click(Control::Card1);
  EXPECT_FALSE(FaceUp(1));

  Click(Control::BtRunGame);
  EXPECT_TRUE(StartsWith(Text(Control::LabelMessg), "走得快，算你知機\r𠍾面 $"));
  EXPECT_EQ(Text(Control::BtRunGame), "玩下一局");
  for (Control hidden : {Control::BtDialogFollow, Control::BtRaise, Control::EdFollowAmount})
    EXPECT_FALSE(Shown(hidden));
  Click(Control::Card1);
  EXPECT_TRUE(FaceUp(1));
  EXPECT_EQ(Widget(Control::Card1)->accessibleName(), SpokenCard(1));
  Click(Control::Card1);
  EXPECT_FALSE(FaceUp(1));
  EXPECT_EQ(Widget(Control::Card1)->accessibleName(), "card face down");
}

TEST_F(TablePlayTest, ThePlayersHoleCardTurnsOnlyOnceARoundIsSetUp) {
  Open();
  Click(Control::Card6);
  EXPECT_FALSE(FaceUp(6));
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);
  Click(Control::Card6);
  EXPECT_TRUE(FaceUp(6));
  EXPECT_EQ(Widget(Control::Card6)->accessibleName(), SpokenCard(6));
}

TEST_F(TablePlayTest, TheKeyboardAloneStartsAndDealsARound) {
  Open();
  // Only the main button can take the focus at the start.
  EXPECT_EQ(QApplication::focusWidget(), Widget(Control::BtRunGame));
  PressEnter();
  EXPECT_EQ(Text(Control::BtRunGame), "派牌 $5");
  PressEnter();
  EXPECT_TRUE(Shown(Control::Card2));
}

TEST_F(TablePlayTest, TheMenusOpenAndChooseFromTheKeyboard) {
  Open();
  QTest::keyClick(form.get(), Qt::Key_G, Qt::AltModifier);
  QWidget* menu = QApplication::activePopupWidget();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), "Game1");
  QTest::keyClick(menu, Qt::Key_X);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].second, "中途離場，棄權當輸\r\r真的要走?");
  EXPECT_FALSE(released);
}

TEST_F(TablePlayTest, TabReachesTheButtonsAndTheHoleCardsWhichSpaceTurns) {
  Open(kComputerBetsFirst);
  PressEnter();
  PressEnter();
  ASSERT_TRUE(Shown(Control::BtDialogFollow));
  Widget(Control::EdFollowAmount)->setFocus();
  QStringList order;
  for (int i = 0; i < 6; ++i) {
    order << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(order, QStringList({"EdFollowAmount", "BtRaise", "BtDialogFollow", "BtRunGame", "Card6",
                                "Card1"}));
  // Backwards, and hidden controls are passed over.
  Widget(Control::BtRaise)->hide();
  Widget(Control::BtRunGame)->setFocus();
  QTest::keyClick(Widget(Control::BtRunGame), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), Widget(Control::BtDialogFollow));
  QTest::keyClick(Widget(Control::BtDialogFollow), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), Widget(Control::EdFollowAmount));
  Widget(Control::BtRaise)->show();
  Widget(Control::Card6)->setFocus();
  QWidget* frame = Surface()->findChild<QWidget*>("CardFocus");
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(frame->geometry().contains(Widget(Control::Card6)->geometry()));
  // Drawn in yellow just outside the card's left edge.
  const QImage painted = Surface()->grab().toImage();
  const QRect card = Widget(Control::Card6)->geometry();
  int yellow = 0;
  for (int y = card.top(); y <= card.bottom(); ++y)
    yellow += QColor(painted.pixel(card.left() - 2, y)) == QColor(255, 255, 0);
  EXPECT_GT(yellow, card.height() / 4);
  QTest::keyClick(Widget(Control::Card6), Qt::Key_Space);
  EXPECT_TRUE(FaceUp(6));
  QTest::keyClick(Widget(Control::Card6), Qt::Key_Space);
  EXPECT_FALSE(FaceUp(6));
  // The computer's hole card stays down while the round runs.
  Widget(Control::Card1)->setFocus();
  QTest::keyClick(Widget(Control::Card1), Qt::Key_Space);
  EXPECT_FALSE(FaceUp(1));
  Widget(Control::BtRunGame)->setFocus();
  EXPECT_FALSE(frame->isVisible());
}

TEST_F(TablePlayTest, EnterInTheStakeBoxFollowsWhenFollowIsShown) {
  Open(kComputerBetsFirst);
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);
  ASSERT_TRUE(Shown(Control::BtDialogFollow));
  ASSERT_TRUE(Shown(Control::BtRaise));
  TypeStake("50");
  PressEnter();
  // The follow dealt street 2; the typed stake played no part.
  EXPECT_TRUE(Shown(Control::Card3));
  EXPECT_EQ(game.BetState == BetState::ComputerBet ? Text(Control::LabelMessg).find("$50")
                                                   : std::string::npos,
            std::string::npos);
}

TEST_F(TablePlayTest, EnterInTheStakeBoxRaisesWhenOnlyRaiseIsShown) {
  Open(kPlayerSaysAndComputerFollows);
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);
  ASSERT_FALSE(Shown(Control::BtDialogFollow));
  ASSERT_EQ(Text(Control::BtRaise), "下注 $");
  TypeStake("10");
  PressEnter();
  EXPECT_EQ(pauses, std::vector<int>{1500});
  EXPECT_TRUE(Shown(Control::Card3));
}

TEST_F(TablePlayTest, EnterOnAButtonPressesThatButton) {
  Open(kComputerBetsFirst);
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);
  ASSERT_TRUE(Shown(Control::BtDialogFollow));
  Widget(Control::BtRunGame)->setFocus();
  PressEnter();
  EXPECT_EQ(Text(Control::BtRunGame), "玩下一局");
  EXPECT_FALSE(Shown(Control::Card3));
}

// A real click or double-click on the window where the control is: Qt makes
// the double-click of the second press itself, as with a mouse.
QPoint WindowPoint(QWidget* control) {
  return control->mapTo(control->window(), control->rect().center());
}

TEST_F(TablePlayTest, ADoubleClickOnTheDealButtonDealsOnce) {
  Open(kComputerBetsFirst);
  Click(Control::BtRunGame);
  ASSERT_EQ(Text(Control::BtRunGame), "派牌 $5");
  QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                     WindowPoint(Widget(Control::BtRunGame)));
  // Dealt, and the second press did not fold on "退出此局".
  EXPECT_TRUE(Shown(Control::Card2));
  EXPECT_EQ(Text(Control::BtRunGame), "退出此局");
  EXPECT_EQ(game.PlayerMoney, 10000 - 5);
  // The player's hole card turns once, not over and back.
  QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                     WindowPoint(Widget(Control::Card6)));
  EXPECT_TRUE(FaceUp(6));
}

TEST_F(TablePlayTest, TwoClicksApartAreTwoClicks) {
  Open(kComputerBetsFirst);
  Click(Control::BtRunGame);
  // Each click a double-click interval after the one before.
  for (int click = 0; click < 2; ++click)
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      WindowPoint(Widget(Control::BtRunGame)));
  EXPECT_EQ(Text(Control::BtRunGame), "玩下一局") << "dealt, then folded";
}

struct TypedStakeCase {
  const char* name;
  int64_t seed;
  bool followShown;  // the computer bet: Enter follows; else the player has the say: Enter raises
};

class TypedAfterAClick : public TablePlayTest,
                         public ::testing::WithParamInterface<TypedStakeCase> {};

// Digits typed after dealing with the mouse land in the stake box, and Enter
// then does what it does there, never what the clicked button does (fold).
TEST_P(TypedAfterAClick, GoesToTheStakeBoxAndEnterFollowsOrRaises) {
  Open(GetParam().seed);
  for (int click = 0; click < 2; ++click)
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      WindowPoint(Widget(Control::BtRunGame)));
  ASSERT_EQ(Shown(Control::BtDialogFollow), GetParam().followShown);
  EXPECT_EQ(QApplication::focusWidget(), Widget(Control::EdFollowAmount));
  QTest::keyClicks(QApplication::focusWidget(), "50");
  EXPECT_EQ(Text(Control::EdFollowAmount), "50");
  PressEnter();
  EXPECT_EQ(Text(Control::BtRunGame), "退出此局") << "Enter did not fold";
  EXPECT_TRUE(Shown(Control::Card3)) << "the next street is dealt";
  if (GetParam().followShown) {
    EXPECT_TRUE(pauses.empty()) << "followed: the typed stake played no part";
  } else {
    EXPECT_EQ(pauses, std::vector<int>{1500}) << "raised: the computer's follow pauses";
    EXPECT_EQ(game.PotMoney, 2 * (5 + 50));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Says, TypedAfterAClick,
    ::testing::Values(TypedStakeCase{"TheComputerBet", kComputerBetsFirst, true},
                      TypedStakeCase{"ThePlayerHasTheSay", kPlayerSaysAndComputerFollows, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys pressed one after another, each where a keyboard sends it: to what
// has the keyboard in the active window.
struct KeySequence {
  const char* name;
  int64_t seed;
  std::vector<const char*> keys;  // "Enter", "Tab", "Space", "Ctrl+H", "F1"; else typed as text
  const char* stake;              // what the stake box then holds
  bool nextStreet;                // the keys dealt street 2
  const char* opened;             // the window they opened beside the table, if any
};

class KeysInARow : public TablePlayTest, public ::testing::WithParamInterface<KeySequence> {
 protected:
  void Press(const char* key) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr) << "no window has the keyboard before " << key;
    const std::string name = key;
    if (name == "Enter")
      QTest::keyClick(target, Qt::Key_Return);
    else if (name == "Tab")
      QTest::keyClick(target, Qt::Key_Tab);
    else if (name == "Space")
      QTest::keyClick(target, Qt::Key_Space);
    else if (name == "Ctrl+H")
      QTest::keyClick(target, Qt::Key_H, Qt::ControlModifier);
    else if (name == "F1")
      QTest::keyClick(target, Qt::Key_F1);
    else
      QTest::keyClicks(target, QString::fromUtf8(key));
    // What a window system says of windows shown or activated arrives now.
    QCoreApplication::processEvents();
  }
};

// No keystroke is lost: digits typed after a keyboard raise or follow, after
// Ctrl+H and after F1 land in the stake box.
TEST_P(KeysInARow, LeaveTheDigitsTypedNextInTheStakeBox) {
  Open(GetParam().seed);
  for (const char* key : GetParam().keys) Press(key);
  EXPECT_EQ(Text(Control::EdFollowAmount), GetParam().stake);
  EXPECT_EQ(QApplication::focusWidget(), Widget(Control::EdFollowAmount));
  EXPECT_TRUE(form->isActiveWindow()) << "the table keeps the keyboard";
  EXPECT_EQ(Shown(Control::Card3), GetParam().nextStreet);
  EXPECT_TRUE(game.RoundOpen);
  for (const char* window : {"HandHistoryWindow", "HelpWindow"}) {
    auto* opened = form->findChild<QWidget*>(QString::fromLatin1(window));
    const bool wanted = GetParam().opened && std::string(GetParam().opened) == window;
    EXPECT_EQ(opened && opened->isVisible(), wanted) << window;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysInARow,
    ::testing::Values(
        KeySequence{"RaiseBySpace",
                    kPlayerSaysAndComputerFollows,
                    {"Enter", "Enter", "10", "Tab", "Space", "20"},
                    "20",
                    true,
                    nullptr},
        KeySequence{"RaiseByEnter",
                    kPlayerSaysAndComputerFollows,
                    {"Enter", "Enter", "10", "Tab", "Enter", "20"},
                    "20",
                    true,
                    nullptr},
        KeySequence{"FollowBySpace",
                    kComputerBetsFirst,
                    {"Enter", "Enter", "Tab", "Tab", "Space", "30"},
                    "30",
                    true,
                    nullptr},
        KeySequence{"CtrlH",
                    kComputerBetsFirst,
                    {"Enter", "Enter", "Ctrl+H", "40"},
                    "40",
                    false,
                    "HandHistoryWindow"},
        KeySequence{"CtrlHAgain",
                    kComputerBetsFirst,
                    {"Enter", "Enter", "Ctrl+H", "4", "Ctrl+H", "5"},
                    "45",
                    false,
                    "HandHistoryWindow"},
        KeySequence{
            "F1", kComputerBetsFirst, {"Enter", "Enter", "F1", "50"}, "50", false, "HelpWindow"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TablePlayTest, AClickLeavesTheFocusWhereItIsTabMovesIt) {
  Open(kComputerBetsFirst);
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);
  ASSERT_EQ(QApplication::focusWidget(), Widget(Control::EdFollowAmount));
  Click(Control::Card6);
  EXPECT_EQ(QApplication::focusWidget(), Widget(Control::EdFollowAmount));
  for (Control button : {Control::BtRaise, Control::BtDialogFollow, Control::BtRunGame})
    EXPECT_EQ(Widget(button)->focusPolicy(), Qt::TabFocus);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Widget(Control::BtRaise));
}

// Whatever has the focus shows a frame: the stake box, the three buttons and
// the two hole cards each look different with the focus than without it,
// along their edges.
TEST_F(TablePlayTest, EveryTabStopShowsItsFocus) {
  Open(kComputerBetsFirst);
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);  // folded: the computer's hole card can be turned
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);
  ASSERT_TRUE(Shown(Control::BtDialogFollow));
  QWidget* outside = Widget(Control::EdFollowAmount);
  for (Control stop : {Control::EdFollowAmount, Control::BtRaise, Control::BtDialogFollow,
                       Control::BtRunGame, Control::Card6, Control::Card1}) {
    SCOPED_TRACE(ControlName(stop));
    QWidget* widget = Widget(stop);
    // With the focus elsewhere (on a button for the stake box itself).
    (stop == Control::EdFollowAmount ? Widget(Control::BtRunGame) : outside)
        ->setFocus(Qt::TabFocusReason);
    const QRect around = widget->geometry().adjusted(-4, -4, 4, 4);
    const QImage before = Surface()->grab(around).toImage();
    widget->setFocus(Qt::TabFocusReason);
    const QImage after = Surface()->grab(around).toImage();
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x) changed += before.pixel(x, y) != after.pixel(x, y);
    // At least a dotted frame's worth: a quarter of the control's outline.
    EXPECT_GE(changed, (widget->width() + widget->height()) / 2);
  }
}

TEST_F(TablePlayTest, TheStakeBoxRefusesASixthCharacter) {
  Open(kComputerBetsFirst);
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);
  TypeStake("123456");
  EXPECT_EQ(Text(Control::EdFollowAmount), "12345");
}

TEST_F(TablePlayTest, InputDuringTheCutIsDroppedNotDelayed) {
  Open();
  Click(Control::BtRunGame);
  ASSERT_TRUE(Action(MenuItem::CutCard)->isEnabled());
  QWidget* deal = Widget(Control::BtRunGame);
  int pause = 0;
  duringPause = [&](int) {
    ++pause;
    // One place shows its back at a time, in order.
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(Shown(CardControl(p)), p == pause) << pause;
    if (pause == 3) {
      // Neither the menu bar nor the button hears of a click or a key.
      QMenuBar* menu = MenuBar();
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                        menu->actionGeometry(menu->actions().front()).center());
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      Click(Control::BtRunGame);
      QTest::keyClick(deal, Qt::Key_Return);
    } else if (pause == 10) {
      // A click still queued when the last pause ends must not land afterwards.
      const QPointF at = QRectF(deal->rect()).center();
      for (auto [type, buttons] : {std::pair(QEvent::MouseButtonPress, Qt::LeftButton),
                                   std::pair(QEvent::MouseButtonRelease, Qt::NoButton)})
        QCoreApplication::postEvent(deal, new QMouseEvent(type, at, deal->mapToGlobal(at),
                                                          Qt::LeftButton, buttons, Qt::NoModifier));
    }
  };
  Choose(MenuItem::CutCard);
  QCoreApplication::processEvents();
  EXPECT_EQ(pauses, std::vector<int>(10, 100));
  EXPECT_EQ(Text(Control::BtRunGame), "派牌 $5");
  EXPECT_FALSE(Shown(Control::Card2));
  EXPECT_EQ(game.PotMoney, 0);
  // The cut dealt anew; the next click deals as usual.
  Click(Control::BtRunGame);
  EXPECT_TRUE(Shown(Control::Card2));
}

TEST_F(TablePlayTest, TheComputersFollowStaysInViewDuringItsPause) {
  Open(kPlayerSaysAndComputerFollows);
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);
  TypeStake("10");
  duringPause = [&](int) {
    EXPECT_EQ(Text(Control::LabelMessg), "好，我跟");
    EXPECT_FALSE(Shown(Control::Card3));
    QTest::keyClicks(Widget(Control::EdFollowAmount), "9");
    EXPECT_EQ(Text(Control::EdFollowAmount), "10");
    Click(Control::BtRunGame);  // would fold
  };
  Click(Control::BtRaise);
  EXPECT_EQ(pauses, std::vector<int>{1500});
  EXPECT_TRUE(Shown(Control::Card3));
  EXPECT_EQ(Text(Control::BtRunGame), "退出此局");
  EXPECT_TRUE(game.RoundOpen);
}

TEST_F(TablePlayTest, TheMusicTickWaitsWhileAQuestionIsOpen) {
  realBoxes = true;
  Open();
  player.TrackEnd();
  events.clear();
  bool asked = false;
  WhenModalShows([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    asked = true;
    EXPECT_EQ(box->windowTitle(), "Warning");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->text(), "中途離場，棄權當輸\n\n真的要走?");
    form->FireTimer1();
    EXPECT_TRUE(events.empty()) << events.front().dump();
    // Clicks on the table behind the box do nothing.
    Click(Control::BtRunGame);
    EXPECT_EQ(Text(Control::BtRunGame), "開始牌局");
    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
  });
  Choose(MenuItem::Exit1);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(released);
  // Once the question was answered the tick ran: the next tune plays.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].contains("play"));
}

struct QuestionCase {
  const char* name;
  bool stakeAll;  // else the window is closed (as Alt+F4 closes it) in the betting
  QMessageBox::StandardButton enterAnswers;
};

class EnterOnAQuestion : public TablePlayTest,
                         public ::testing::WithParamInterface<QuestionCase> {};

// A stray Enter never loses the match; a question whose Yes loses nothing
// keeps Yes as its default.
TEST_P(EnterOnAQuestion, AnswersItsDefault) {
  realBoxes = true;
  Open(kComputerBetsFirst);
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);
  // Enter on every box, the first one's default noted: a stake of all can
  // end the match, whose question follows.
  QMessageBox::StandardButton answered = QMessageBox::NoButton;
  QPointer<QMessageBox> last;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box == last) return;
    last = box;
    if (answered == QMessageBox::NoButton) answered = box->standardButton(box->defaultButton());
    QTest::keyClick(box, Qt::Key_Return);
  });
  poll.start();
  if (GetParam().stakeAll) {
    TypeStake("10000");
    Click(Control::BtRaise);
  } else {
    form->close();
  }
  poll.stop();
  EXPECT_EQ(answered, GetParam().enterAnswers);
  EXPECT_FALSE(released);
  EXPECT_TRUE(form->isVisible());
  // Said Yes, the stake of all the player has was played out.
  EXPECT_EQ(Shown(Control::EdFollowAmount), GetParam().enterAnswers == QMessageBox::No);
  if (!GetParam().stakeAll) {
    EXPECT_EQ(registry.PlayerRecs[kCurrentPlayerSlot].Loss, 0) << "the match is not forfeited";
  }
}

INSTANTIATE_TEST_SUITE_P(Questions, EnterOnAQuestion,
                         ::testing::Values(QuestionCase{"LeaveAndLoseTheMatch", false,
                                                        QMessageBox::No},
                                           QuestionCase{"StakeAllYouHave", true, QMessageBox::Yes}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TablePlayTest, ClosingTheWindowAsksTheForfeitQuestion) {
  Open();
  bool released = false;
  QObject::connect(form.get(), &TableForm::Released, [&] { released = true; });
  form->close();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, MessageKind::Warning);
  EXPECT_EQ(asked[0].second, "中途離場，棄權當輸\r\r真的要走?");
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(lobbyShown.Shown);

  answers = {true};
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(released);
  EXPECT_TRUE(lobbyShown.Shown);
  const int slot = FindPlayerRank(registry, "ANN");
  EXPECT_EQ(registry.PlayerRecs[static_cast<size_t>(slot)].Loss, 1);
  EXPECT_TRUE(std::filesystem::exists(dir->path() / "DV.SAV"));
  // The closed table takes no more ticks.
  player.TrackEnd();
  events.clear();
  form->FireTimer1();
  EXPECT_TRUE(events.empty());
}

TEST_F(TablePlayTest, AFailedSaveIsShownOnceTheTableHasClosed) {
  WriteBytes(dir->path() / "DV.SAV", std::vector<uint8_t>(520));
  std::filesystem::permissions(dir->path() / "DV.SAV", std::filesystem::perms::owner_read);
  Open();
  bool closedFirst = false;
  onError = [&](const std::string&) {
    closedFirst = !form->isVisible() && lobbyShown.Shown && released;
  };
  answers = {true};
  Choose(MenuItem::Exit1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("read-only"), std::string::npos) << errors[0];
  EXPECT_TRUE(closedFirst);
}

TEST_F(TablePlayTest, AnErrorEndsItsHandlerInAnErrorBoxAndPlayGoesOn) {
  Open();
  std::filesystem::remove(dir->path() / "05.MID");
  Choose(MenuItem::Music51);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_FALSE(errors[0].empty());
  Click(Control::BtRunGame);
  EXPECT_EQ(Text(Control::BtRunGame), "派牌 $5");
}

TEST_F(TablePlayTest, AMusicChoiceThatFailsLeavesTheChecksAsTheMusicHasThem) {
  Open();
  Choose(MenuItem::NoMusic1);
  for (int track = 1; track <= 10; ++track)
    std::filesystem::remove(dir->path() / MusicFileName(track));
  Choose(MenuItem::MusicRandom1);
  ASSERT_EQ(errors.size(), 1u);
  for (int i = static_cast<int>(MenuItem::Music11); i <= static_cast<int>(MenuItem::NoMusic1);
       ++i) {
    const auto item = static_cast<MenuItem>(i);
    EXPECT_EQ(Action(item)->isChecked(), item == MenuItem::NoMusic1) << MenuItemName(item);
  }
}

TEST_F(TablePlayTest, TheMusicItemsShowOnlyWhatTheMusicChecks) {
  Open();
  events.clear();
  Choose(MenuItem::NoMusic1);
  EXPECT_EQ(events, std::vector<Event>({{{"stop", true}}, {{"close", true}}}));
  // Choosing it again finds it checked: nothing more to stop.
  events.clear();
  Choose(MenuItem::NoMusic1);
  EXPECT_TRUE(events.empty());
  Choose(MenuItem::Music31);
  EXPECT_EQ(events, std::vector<Event>({{{"play", "03.MID"}}}));
  for (int i = static_cast<int>(MenuItem::Music11); i <= static_cast<int>(MenuItem::NoMusic1);
       ++i) {
    const auto item = static_cast<MenuItem>(i);
    EXPECT_EQ(Action(item)->isChecked(), item == MenuItem::Music31) << MenuItemName(item);
    EXPECT_EQ(Action(item)->isChecked(), item == MenuItem::Music31) << MenuItemName(item);
  }
}

TEST_F(TablePlayTest, TheLogicReadsVisibilityAlsoWhileTheWindowIsHidden) {
  Create();
  form->StartMatch();
  ASSERT_FALSE(form->isVisible());
  EXPECT_TRUE(Shown(Control::Card2));
  EXPECT_FALSE(Shown(Control::Label1));
  auto* deal = static_cast<QPushButton*>(Widget(Control::BtRunGame));
  deal->click();
  EXPECT_FALSE(Shown(Control::Card2));
  deal->click();
  // The deal read Card2 as hidden and dealt street 1.
  EXPECT_TRUE(Shown(Control::Card2));
  EXPECT_FALSE(Shown(Control::Card3));
}

TEST_F(TablePlayTest, MaximizedTheTableStaysWholeInTheMiddle) {
  Open();
  Choose(MenuItem::Max1);
  QTest::qWait(0);
  EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
  // Whole, and enlarged only as far as the window holds it.
  const qreal scale = Felt()->Scale();
  EXPECT_EQ(Surface()->size(), QSize(qRound(640 * scale), qRound(446 * scale)));
  EXPECT_LE(Surface()->height() + MenuBar()->height(), form->height());
  EXPECT_LE(Surface()->width(), form->width());
  form->SetMaximized(false);
  QTest::qWait(0);
  EXPECT_FALSE(form->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(form->size(), QSize(640, MenuBar()->height() + 446));
}

TEST_F(TablePlayTest, PlayerRecordShowsTheRankingWithThePlayerPlaced) {
  // A listed player and the current one, who already holds a rate above it.
  registry.PlayerRecs[1].Name.Assign("BOB");
  registry.PlayerRecs[1].Win = 1;
  registry.PlayerRecs[1].WinRate = Real48::Round(1.001L);
  registry.PlayerRecs[kCurrentPlayerSlot].Win = 4;
  registry.PlayerRecs[kCurrentPlayerSlot].WinRate = Real48::Round(4.004L);
  Open();
  bool shown = false;
  onDialog = [&](QDialog& dialog) {
    shown = true;
    auto* view = qobject_cast<RecordView*>(&dialog);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "Player Record");
    EXPECT_EQ(view->size(), QSize(231, 240));
    EXPECT_FALSE(view->windowFlags() & Qt::WindowCloseButtonHint);
    RankingGrid* grid = view->Grid();
    EXPECT_EQ(grid->geometry(), QRect(6, 9, 219, 192));
    EXPECT_EQ(grid->item(0, 1)->text(), "名字");
    EXPECT_EQ(grid->item(1, 0)->text(), "賭神");
    EXPECT_EQ(grid->item(1, 1)->text(), "ANN");
    EXPECT_EQ(grid->item(1, 2)->text(), "4:0");
    EXPECT_EQ(grid->item(2, 1)->text(), "BOB");
    EXPECT_EQ(grid->item(9, 0)->text(), "賭屎");
    auto* ok = view->findChild<QPushButton*>("btOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(8, 208, 217, 25));
    EXPECT_TRUE(ok->isDefault());
  };
  const PlayerRegistry before = registry;
  Choose(MenuItem::PlayerRec);
  EXPECT_TRUE(shown);
  EXPECT_EQ(std::memcmp(&before, &registry, sizeof registry), 0);
}

// A new player who has won a match of this visit: the stored rate is still
// the new player's 0, the view shows where the 1:0 puts the player.
TEST_F(TablePlayTest, PlayerRecordPlacesThePlayerByTheResultsOfTheVisit) {
  registry.PlayerRecs[1].Name.Assign("BOB");
  registry.PlayerRecs[1].Loss = 1;
  registry.PlayerRecs[1].WinRate = Real48::Round(0.001L);
  Open();
  registry.PlayerRecs[kCurrentPlayerSlot].Win = 1;
  std::vector<QString> rows;
  onDialog = [&](QDialog& dialog) {
    RankingGrid* grid = qobject_cast<RecordView*>(&dialog)->Grid();
    for (int row = 1; row <= 3; ++row)
      rows.push_back(grid->item(row, 1)->text() + " " + grid->item(row, 2)->text());
  };
  const PlayerRegistry before = registry;
  Choose(MenuItem::PlayerRec);
  EXPECT_EQ(rows, (std::vector<QString>{"ANN 1:0", "BOB 0:1", " 0:0"}));
  EXPECT_EQ(std::memcmp(&before, &registry, sizeof registry), 0) << "a view only";
}

TEST_F(TablePlayTest, TheAboutBoxNamesTheVersion) {
  Open();
  QString shownText;
  onDialog = [&](QDialog& dialog) {
    EXPECT_NE(qobject_cast<AboutBox*>(&dialog), nullptr);
    EXPECT_EQ(dialog.windowTitle(), "About Durorave");
    for (QLabel* label : dialog.findChildren<QLabel*>()) shownText += label->text() + "\n";
    EXPECT_NE(dialog.findChild<QAbstractButton*>(), nullptr);
  };
  Choose(MenuItem::AboutDurorave1);
  EXPECT_TRUE(shownText.contains("Durorave"));
  EXPECT_TRUE(shownText.contains("v1.03a"));
  EXPECT_TRUE(shownText.contains("five-card stud"));
}

TEST_F(TablePlayTest, HowToPlayOpensTheHelpAtItsContentsBesideTheTable) {
  Open();
  Choose(MenuItem::HowToPlay1);
  HelpWindow* help = form->findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  QTextBrowser* browser = help->Browser();
  EXPECT_EQ(browser->source(), QUrl("qrc:/help/index.html"));
  EXPECT_TRUE(browser->toPlainText().contains("目錄 Contents"));
  // The table goes on while the help is open.
  Click(Control::BtRunGame);
  EXPECT_EQ(Text(Control::BtRunGame), "派牌 $5");
}

// The Chinese of the pages is set a size larger than the Latin beside it,
// where the two look alike; headings too.
TEST_F(TablePlayTest, TheHelpSetsItsChineseAsLargeAsItsLatin) {
  Open();
  Choose(MenuItem::HowToPlay1);
  QTextDocument* page = form->findChild<HelpWindow*>()->Browser()->document();
  auto pixels = [page](const QTextFragment& fragment) {
    return fragment.charFormat().font().resolve(page->defaultFont()).pixelSize();
  };
  // Each run of Chinese against the Latin text before it in its paragraph.
  int compared = 0;
  for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
    int latin = 0;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!IsChinese(fragment.text().toUcs4().value(0))) {
        latin = pixels(fragment);
      } else if (latin > 0) {
        ++compared;
        SCOPED_TRACE(fragment.text().toStdString());
        EXPECT_EQ(pixels(fragment), ChinesePixelSize(latin));
      }
    }
  }
  EXPECT_GT(compared, 5);
}

TEST_F(TablePlayTest, EveryHelpPageIsThereAndLinksOnlyToPagesThatAre) {
  QTextBrowser browser;
  const QStringList pages = {"index", "rules", "betting", "table", "lobby"};
  for (const Language& language : kLanguages) {
    for (const QString& page : pages) {
      const QString url =
          "qrc" + QString::fromLatin1(language.HelpPages.data(), language.HelpPages.size()) + page;
      SCOPED_TRACE(url.toStdString());
      browser.setSource(QUrl(url + ".html"));
      EXPECT_FALSE(browser.documentTitle().isEmpty());
      const QString html = browser.toHtml();
      for (qsizetype at = html.indexOf("href=\""); at >= 0; at = html.indexOf("href=\"", at + 1)) {
        const qsizetype start = at + 6;
        const QString target = html.mid(start, html.indexOf('"', start) - start);
        EXPECT_TRUE(pages.contains(target.chopped(5))) << target.toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace durorave::test
