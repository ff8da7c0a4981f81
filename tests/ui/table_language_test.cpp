#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTextBrowser>
#include <QTreeView>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>

#include "records/big5_text.h"
#include "ui/hand_history_window.h"
#include "ui/help_window.h"
#include "ui/language.h"
#include "ui/message_boxes.h"
#include "ui/settings_saver.h"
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
    // The next test starts from the default, and nothing is written into
    // this test's folder once it is gone.
    RememberLanguage(kSourceLanguage);
    PlayerSettings().Flush();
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
  EXPECT_EQ(SavedLanguage(QLocale(QLocale::Chinese, QLocale::HongKong)), kSourceLanguage)
      << "the Chinese desktop's until English is chosen";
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
  // Written beside the window's thread: on the disk once the saves are done.
  PlayerSettings().Flush();
  EXPECT_EQ(QSettings(QSettings::NativeFormat, QSettings::UserScope, "durorave", "durorave")
                .value("language"),
            QVariant("en"));
  EXPECT_EQ(WithChinese(Readable()), QStringList()) << "Chinese left in the English table";
  ExpectTextsFit();
  const std::string amount = game.AmountText;
  EXPECT_EQ(Text(Control::BtDialogFollow), "Call $" + amount);
  EXPECT_EQ(Text(Control::LabelMessg), "I bet $" + amount + ".\rYour turn.");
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
  EXPECT_EQ(asked.back().second, "Leaving in mid-match counts as a loss.\r\rReally leave?");
}

// Qt's own texts, a box's buttons among them, come in the language chosen.
TEST_F(TableLanguageTest, QtsOwnButtonsSpeakTheLanguageChosen) {
  struct ButtonsCase {
    const char* item;
    const char* yes;
    const char* no;
    const char* ok;
    const char* cancel;
  };
  const ButtonsCase cases[] = {
      {"English1", "&Yes", "&No", "OK", "Cancel"},
      {"Chinese1", "是(&Y)", "否(&N)", "確定", "取消"},
      {"SimplifiedChinese1", "是(&Y)", "否(&N)", "确定", "取消"},
  };
  Open(kComputerBetsFirst);
  for (const ButtonsCase& c : cases) {
    SCOPED_TRACE(c.item);
    ChooseLanguage(c.item);
    std::unique_ptr<QMessageBox> box(MakeMessageBox(form.get(), MessageKind::Confirmation, "?"));
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok |
                            QMessageBox::Cancel);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text().toStdString(), c.yes);
    EXPECT_EQ(box->button(QMessageBox::No)->text().toStdString(), c.no);
    EXPECT_EQ(box->button(QMessageBox::Ok)->text().toStdString(), c.ok);
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text().toStdString(), c.cancel);
  }
}

// The help has its pages in Simplified Chinese too; a page open turns to
// the language chosen.
TEST_F(TableLanguageTest, TheHelpFollowsTheLanguage) {
  Open(kComputerBetsFirst);
  Choose(MenuItem::HowToPlay1);
  auto* help = form->findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  QTextBrowser* browser = help->Browser();
  browser->setSource(QUrl("qrc:/help/betting.html"));
  ChooseLanguage("SimplifiedChinese1");
  EXPECT_EQ(browser->source(), QUrl("qrc:/help/zh_CN/betting.html"));
  EXPECT_TRUE(browser->toPlainText().contains("落注规矩同电脑讲嘅说话"));
  EXPECT_EQ(help->windowTitle().toStdString(), "Durorave Help 说明");
  ChooseLanguage("English1");
  EXPECT_EQ(browser->source(), QUrl("qrc:/help/betting.html"));
  EXPECT_TRUE(browser->toPlainText().contains("落注規矩同電腦講嘅說話"));
}

}  // namespace
}  // namespace durorave::test

namespace durorave::test {
namespace {

// Whole rounds in each translated language, following every stake to the
// showdown or staking everything, with the captions checked at every step;
// no Chinese is left in English.
struct RoundCase {
  int64_t seed;
  bool allIn;
};

// A round in a language, named by its menu item.
class TranslatedRounds : public TableLanguageTest,
                         public ::testing::WithParamInterface<std::tuple<const char*, RoundCase>> {
};

TEST_P(TranslatedRounds, EveryCaptionFits) {
  const auto& [item, round] = GetParam();
  const bool english = std::string_view(item) == "English1";
  answers = {true, true, true, true};
  Open(round.seed);
  ChooseLanguage(item);
  for (int step = 0; step < 40 && !released; ++step) {
    if (Shown(Control::EdFollowAmount) && round.allIn) {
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
    if (english) {
      EXPECT_EQ(WithChinese(Readable()), QStringList());
    }
  }
  if (!english) return;
  for (const auto& [kind, text] : asked)
    EXPECT_EQ(WithChinese({QString::fromStdString(text).remove(QString::fromUtf8(kName))}),
              QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, TranslatedRounds,
    ::testing::Combine(::testing::Values("English1", "SimplifiedChinese1"),
                       ::testing::Values(RoundCase{kComputerBetsFirst, false},
                                         RoundCase{kPlayerSaysAndComputerFollows, false},
                                         RoundCase{kComputerStakesAllFirst, false},
                                         RoundCase{kComputerBetsFirst, true})));

}  // namespace
}  // namespace durorave::test
