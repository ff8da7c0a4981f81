#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QSettings>
#include <QTest>

#include "ui/language.h"
#include "ui/table_harness.h"

namespace durorave::test {
namespace {

class TableChancesTest : public TableWindowTest {
 protected:
  void SetUp() override {
    TableWindowTest::SetUp();
    // The choice is kept in this test's own folder: tests run side by side.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString((dir->path() / "config").string()));
  }
  void TearDown() override {
    UseLanguage(kSourceLanguage);
    TableWindowTest::TearDown();
  }

  void ChooseLanguage(const char* language) {
    form->findChild<QAction*>(QString::fromLatin1(language))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }

  // The figure as the window shows it, once found beside the window's thread.
  std::string Figure(const std::string& working) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text(Control::LabelChance) != working; }, 60000));
    return Text(Control::LabelChance);
  }

  // The caption fits its label, as laid out, on one line.
  void ExpectFits() {
    QWidget* label = Widget(Control::LabelChance);
    const QString caption = QString::fromStdString(Text(Control::LabelChance));
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(caption), label->width())
        << caption.toStdString();
  }

  // What a screen reader says of the figure.
  QString Spoken() const {
    return QAccessible::queryAccessibleInterface(Widget(Control::LabelChance))
        ->text(QAccessible::Name);
  }
  QString Described() const {
    return QAccessible::queryAccessibleInterface(Widget(Control::LabelChance))
        ->text(QAccessible::Description);
  }
};

TEST_F(TableChancesTest, TheFiguresAppearAndFollowTheRoundInBothLanguages) {
  EXPECT_FALSE(SavedShowChances()) << "off until chosen";
  Open(kComputerBetsFirst);
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);  // the deal: the computer bets
  ASSERT_EQ(game.BetState, BetState::ComputerBet);
  EXPECT_FALSE(Shown(Control::LabelChance));
  EXPECT_FALSE(Action(MenuItem::ShowChances1)->isChecked());

  Choose(MenuItem::ShowChances1);
  EXPECT_TRUE(Action(MenuItem::ShowChances1)->isChecked());
  EXPECT_TRUE(SavedShowChances());
  EXPECT_TRUE(Shown(Control::LabelChance));
  const std::string price = "跟 $" + std::to_string(game.ToFollow) + " 博 $" +
                            std::to_string(game.PotMoney) + "：需勝算 ";
  std::string chinese = Figure("勝算計算中……");
  EXPECT_EQ(chinese.rfind(price, 0), 0u) << chinese;
  EXPECT_NE(chinese.find("，你有 "), std::string::npos) << chinese;
  EXPECT_NE(chinese.find(" ± "), std::string::npos) << "the first street is sampled";
  EXPECT_EQ(Spoken(), QString::fromStdString(chinese));
  EXPECT_FALSE(Described().isEmpty());
  ExpectFits();

  ChooseLanguage("English1");
  const std::string english = Text(Control::LabelChance);
  EXPECT_EQ(english.rfind("Call $" + std::to_string(game.ToFollow) + " into $" +
                              std::to_string(game.PotMoney) + ": you need ",
                          0),
            0u)
      << english;
  // The figure itself is the same in every language.
  EXPECT_EQ(english.substr(english.find(", you have ") + 11),
            chinese.substr(chinese.find("你有 ") + 7));
  EXPECT_EQ(Spoken(), QString::fromStdString(english));
  ExpectFits();
  EXPECT_EQ(Described().toStdString(),
            "Your chance to win if both of you stay to the end, from the cards you can see");
  EXPECT_EQ(Action(MenuItem::ShowChances1)->text(), QStringLiteral("Show &Chances"));

  // The next street: a new figure for the new cards.
  Click(Control::BtDialogFollow);
  ASSERT_EQ(game.Cards.Streets, 2);
  std::string next = Text(Control::LabelChance);
  if (next == "Working out your chance…") next = Figure(next);
  EXPECT_TRUE(next.rfind("Your chance: ", 0) == 0 || next.rfind("Call $", 0) == 0) << next;

  ChooseLanguage("Chinese1");
  Choose(MenuItem::ShowChances1);
  EXPECT_FALSE(SavedShowChances());
  EXPECT_FALSE(Shown(Control::LabelChance));
  EXPECT_FALSE(Action(MenuItem::ShowChances1)->isChecked());
}

}  // namespace
}  // namespace durorave::test
