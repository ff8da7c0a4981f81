#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTreeView>
#include <functional>

#include "records/big5_text.h"
#include "ui/hand_history_window.h"
#include "ui/language.h"
#include "ui/table_harness.h"
#include "ui/table_parts.h"

namespace durorave::test {
namespace {

// A player whose name is Chinese: names are never translated.
constexpr char kName[] = "陳大文";

class TableLanguageTest : public TableWindowTest {
 protected:
  void SetUp() override {
    TableWindowTest::SetUp();
    // The choice is kept in this test's own folder: tests run side by side.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString((dir->path() / "config").string()));
    const std::string big5 = Utf8ToBig5(kName).value();
    registry.PlayerRecs[kCurrentPlayerSlot].Name.Assign(big5);
    lobbyState.ChosenName = big5;
  }
  void TearDown() override {
    UseLanguage(kSourceLanguage);
    TableWindowTest::TearDown();
  }

  void ChooseLanguage(const char* language) {
    auto* action = form->findChild<QAction*>(QString::fromLatin1(language));
    ASSERT_NE(action, nullptr) << language;
    action->trigger();
    // The windows hear of it as the event loop would tell them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }

  // Every text of the table a player can read or hear, the player's name
  // taken out: the window's title, the visible labels and buttons with their
  // spoken names, the menus and their items, the stake box's tip and the
  // open hand history's lines. The language menu names each language in
  // itself, and is left out.
  QStringList Readable() const {
    QStringList texts{form->windowTitle(), form->findChild<QWidget*>("EdFollowAmount")->toolTip()};
    for (QLabel* label : form->findChildren<QLabel*>())
      if (label->isVisibleTo(form.get())) texts << label->text() << label->accessibleName();
    for (QPushButton* button : form->findChildren<QPushButton*>())
      if (button->isVisibleTo(form.get())) texts << button->text() << button->accessibleName();
    for (QAction* top : MenuBar()->actions()) {
      texts << top->text();
      for (QAction* item : top->menu()->actions())
        if (item->objectName() != QLatin1String("Language1")) texts << item->text();
    }
    if (auto* history = form->findChild<HandHistoryWindow*>()) {
      texts << history->windowTitle();
      const QAbstractItemModel* lines = history->findChild<QTreeView*>()->model();
      std::function<void(const QModelIndex&)> add = [&](const QModelIndex& parent) {
        for (int row = 0; row < lines->rowCount(parent); ++row) {
          texts << lines->index(row, 0, parent).data().toString();
          add(lines->index(row, 0, parent));
        }
      };
      add({});
      for (QPushButton* button : history->findChildren<QPushButton*>()) texts << button->text();
    }
    for (QString& text : texts) text.remove(QString::fromUtf8(kName));
    return texts;
  }

  // Every caption shown fits its control as the layout places it: each
  // line of a label of fixed size within its width and its lines within its
  // height, a button's caption within the button.
  void ExpectTextsFit() {
    for (int i = 0; i < kControlCount; ++i) {
      const auto control = static_cast<Control>(i);
      QWidget* widget = Widget(control);
      if (widget->isHidden()) continue;
      const QFontMetrics metrics(widget->font());
      if (auto* label = qobject_cast<TableLabel*>(widget); label && !label->AutoSize()) {
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        for (const QString& line : lines)
          EXPECT_LE(metrics.horizontalAdvance(line), label->width())
              << ControlName(control) << ": " << line.toStdString();
        EXPECT_LE(metrics.height() * lines.size(), label->height() + 2) << ControlName(control);
      } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        const QString caption = button->text().remove(QLatin1Char('&'));
        EXPECT_LE(metrics.horizontalAdvance(caption) + 8, button->width())
            << ControlName(control) << ": " << caption.toStdString();
      }
    }
  }

  static QStringList WithChinese(const QStringList& texts) {
    static const QRegularExpression kHan(QStringLiteral("\\p{Han}"));
    return texts.filter(kHan);
  }

  // Each control shows the logic's text as the game says it in Chinese.
  void ExpectChineseAsTheGameSaysIt() {
    for (int i = 0; i < kControlCount; ++i) {
      const auto control = static_cast<Control>(i);
      if (!qobject_cast<QLabel*>(Widget(control)) && !qobject_cast<QPushButton*>(Widget(control)))
        continue;
      EXPECT_EQ(Text(control), form->Shown()[control].Text.Chinese()) << ControlName(control);
    }
    for (int i = 0; i < kMenuItemCount; ++i) {
      const auto item = static_cast<MenuItem>(i);
      EXPECT_EQ(Action(item)->text().toStdString(), form->Shown()[item].Caption.Chinese())
          << MenuItemName(item);
    }
  }
};

TEST_F(TableLanguageTest, AnOpenTableSwitchesToEnglishAndBack) {
  EXPECT_EQ(SavedLanguage(), kSourceLanguage) << "Chinese until English is chosen";
  Open(kComputerBetsFirst);
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);  // the deal: the computer bets
  Choose(MenuItem::HandHistory1);
  ASSERT_EQ(game.BetState, BetState::ComputerBet);
  const QStringList chinese = WithChinese(Readable());
  ASSERT_FALSE(chinese.isEmpty()) << "the table starts in Chinese";

  ChooseLanguage("English1");
  EXPECT_EQ(CurrentLanguage(), LanguageCoded("en"));
  EXPECT_EQ(SavedLanguage(), LanguageCoded("en"));
  EXPECT_EQ(WithChinese(Readable()), QStringList()) << "Chinese left in the English table";
  ExpectTextsFit();
  const std::string amount = game.AmountText;
  EXPECT_EQ(Text(Control::BtDialogFollow), "Follow $" + amount);
  EXPECT_EQ(Text(Control::LabelMessg), "I bet $" + amount + " —\ryour turn");
  EXPECT_EQ(Text(Control::BtRunGame), "Fold");
  EXPECT_TRUE(form->findChild<QAction*>("English1")->isChecked());
  // The player's name is shown as it is.
  EXPECT_EQ(Text(Control::LbPlayerName), kName);

  ChooseLanguage("Chinese1");
  EXPECT_EQ(SavedLanguage(), kSourceLanguage);
  EXPECT_EQ(WithChinese(Readable()), chinese);
  ExpectChineseAsTheGameSaysIt();
  ExpectTextsFit();
  EXPECT_TRUE(form->findChild<QAction*>("Chinese1")->isChecked());
}

// Each row of the languages is an item of the menu, named in itself, that
// speaks it and keeps the choice; a translated language's file is built in
// and translates the game's texts.
TEST_F(TableLanguageTest, EveryLanguageOfTheListIsOfferedAndSpoken) {
  Open(kComputerBetsFirst);
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(std::string(language.Code));
    const QString name = QString::fromUtf8(language.ItemName.data(),
                                           static_cast<qsizetype>(language.ItemName.size()));
    auto* action = form->findChild<QAction*>(name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), language.MenuName);
    ChooseLanguage(name.toLatin1().constData());
    EXPECT_EQ(CurrentLanguage(), language);
    EXPECT_EQ(SavedLanguage(), language);
    EXPECT_TRUE(action->isChecked());
    const bool translated = Text(Control::BtRunGame) != "開始牌局";
    EXPECT_EQ(translated, !language.Translation.empty());
  }
}

// What the logic says after the switch comes in the chosen language too:
// a whole round played in English.
TEST_F(TableLanguageTest, TheGameGoesOnInTheChosenLanguage) {
  Open(kComputerBetsFirst);
  ChooseLanguage("English1");
  EXPECT_EQ(Text(Control::BtRunGame), "Start Game");
  Click(Control::BtRunGame);
  EXPECT_EQ(Text(Control::BtRunGame), "Deal $5");
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);  // folds the computer's bet
  EXPECT_EQ(WithChinese(Readable()), QStringList());
  ExpectTextsFit();
  EXPECT_EQ(Text(Control::BtRunGame), "Next Round");
  Choose(MenuItem::Exit1);  // the forfeit question, answered No
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().second, "Leave now and the match counts as lost.\r\rReally leave?");
}

}  // namespace
}  // namespace durorave::test

namespace durorave::test {
namespace {

// Whole rounds in English, following every stake to the showdown or
// staking everything, with the captions checked at every step.
struct RoundCase {
  int64_t seed;
  bool allIn;
};

class EnglishRounds : public TableLanguageTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(EnglishRounds, EveryCaptionFitsAndNoChineseIsLeft) {
  answers = {true, true, true, true};
  Open(GetParam().seed);
  ChooseLanguage("English1");
  for (int step = 0; step < 40 && !released; ++step) {
    if (Shown(Control::EdFollowAmount) && GetParam().allIn) {
      TypeStake("99999");
      Click(Control::BtRaise);
    } else if (Shown(Control::BtDialogFollow)) {
      Click(Control::BtDialogFollow);
    } else if (Shown(Control::EdFollowAmount)) {
      TypeStake("100");
      Click(Control::BtRaise);
    } else {
      Click(Control::BtRunGame);
    }
    SCOPED_TRACE(step);
    ExpectTextsFit();
    EXPECT_EQ(WithChinese(Readable()), QStringList());
  }
  for (const auto& [kind, text] : asked)
    EXPECT_EQ(WithChinese({QString::fromStdString(text).remove(QString::fromUtf8(kName))}),
              QStringList());
}

INSTANTIATE_TEST_SUITE_P(Seeds, EnglishRounds,
                         ::testing::Values(RoundCase{kComputerBetsFirst, false},
                                           RoundCase{kPlayerSaysAndComputerFollows, false},
                                           RoundCase{kComputerStakesAllFirst, false},
                                           RoundCase{kComputerBetsFirst, true}));

}  // namespace
}  // namespace durorave::test
