// The statistics window: opened from the table's Game menu over the hand
// database of the game folder, counted beside the window's thread, every
// chart also told in words.
#include "ui/statistics_window.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTreeWidget>
#include <stdexcept>
#include <string>

#include "records/hand_store.h"
#include "table_harness.h"
#include "ui/statistics_figures.h"

namespace durorave::test {
namespace {

class StatisticsWindowTest : public TableWindowTest {
 protected:
  StatisticsWindow* Window() const { return form->findChild<StatisticsWindow*>(); }

  static QString Figure(const StatisticsWindow* window, const QString& name) {
    auto* figures = window->findChild<QTreeWidget*>(QStringLiteral("StatisticsFigures"));
    for (int i = 0; i < figures->topLevelItemCount(); ++i)
      if (figures->topLevelItem(i)->text(0) == name) return figures->topLevelItem(i)->text(1);
    return {};
  }
  static QString Heading(const StatisticsWindow* window) {
    return window->findChild<QLabel*>(QStringLiteral("StatisticsHeading"))->text();
  }
  // Until the figures the window counts are shown.
  static void AwaitFigures(StatisticsWindow* window) {
    QSignalSpy computed(window, &StatisticsWindow::Computed);
    if (window->Counting()) {
      ASSERT_TRUE(computed.wait(10000));
    }
  }
  static QString Told(const StatisticsWindow* window, const char* chart) {
    return window->findChild<QWidget*>(QLatin1String(chart))->accessibleDescription();
  }
};

// Two rounds of ANN's in the game folder's database, at the visit now open.
void StoreTwoRounds(const std::string& name) {
  HandStore store(kHandStoreFileName);
  const PlayerId ann = store.CurrentPlayer(name);
  const VisitId visit = store.BeginVisit(ann, 1000);
  HistoryRound won;
  won.Match = 1;
  won.Number = 1;
  won.Result = RoundResult::ComputerFolded;
  won.Pot = 120;
  won.PlayerMoney = 10060;
  won.ComputerMoney = 9940;
  HistoryRound lost = won;
  lost.Number = 2;
  lost.Result = RoundResult::PlayerFolded;
  lost.Pot = 30;
  lost.PlayerMoney = 10045;
  lost.ComputerMoney = 9955;
  store.StoreRound(visit, 1010, won);
  store.StoreRound(visit, 1020, lost);
}

TEST_F(StatisticsWindowTest, TheGameMenuOpensTheStoredRoundsOfThePlayer) {
  Open();
  StoreTwoRounds("ANN");
  Choose(MenuItem::Statistics1);
  StatisticsWindow* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isWindow());
  EXPECT_FALSE(window->isModal());
  AwaitFigures(window);

  EXPECT_EQ(Heading(window), "ANN 的統計");
  EXPECT_EQ(Figure(window, "已玩局數"), "2");
  EXPECT_EQ(Figure(window, "電腦退出，你贏"), "1（50.0%）");
  EXPECT_EQ(Figure(window, "平均彩池"), "$75");
  EXPECT_EQ(Figure(window, "最大彩池"), "$120");
  // The match plays on at this table: not decided yet.
  EXPECT_EQ(Figure(window, "已玩場數"), "1（贏 0，輸 0）");
  EXPECT_EQ(Told(window, "MoneyChart"),
            "最近一次入座 2 局後的錢：第一局後 $10060，最後 $10045，最少 $10045，最多 $10060。");
  EXPECT_EQ(Told(window, "WinRateChart"), "未有分出勝負的場。");

  // Chosen again, the one window counts again.
  Choose(MenuItem::Statistics1);
  EXPECT_EQ(form->findChildren<StatisticsWindow*>().size(), 1);
  AwaitFigures(window);
  EXPECT_EQ(Figure(window, "已玩局數"), "2");
}

TEST_F(StatisticsWindowTest, EveryChartIsToldInWordsBesideItsTable) {
  StatisticsWindow window;
  PlayerStatistics s;
  s.Rounds = 4;
  s.FiveCardRounds = 4;
  s.HandsMade = {2, 1, 0, 0, 0, 0, 0, 1, 0};
  s.WinRate = {1.0, 0.5};
  s.VisitMoney = {10100, 9800, 10400};
  window.Show(s);
  EXPECT_EQ(Told(&window, "WinRateChart"),
            "2 場分出勝負後的勝率：50.0%，最低 50.0%，最高 100.0%。");
  EXPECT_EQ(Told(&window, "MoneyChart"),
            "最近一次入座 3 局後的錢：第一局後 $10100，最後 $10400，最少 $9800，最多 $10400。");
  const QString hands = Told(&window, "HandClassChart");
  EXPECT_TRUE(hands.startsWith("派到第五張牌的 4 局中你的牌型：")) << hands.toStdString();
  EXPECT_TRUE(hands.contains("四條 1 次（25.0%，應有 0.024%）")) << hands.toStdString();
  // The bar chart's figures as a table too: made, share, expected share.
  auto* table = window.findChild<QTreeWidget*>(QStringLiteral("StatisticsHandClasses"));
  ASSERT_EQ(table->topLevelItemCount(), 9);
  const QTreeWidgetItem* singles = table->topLevelItem(0);
  EXPECT_EQ(QStringList({singles->text(0), singles->text(1), singles->text(2), singles->text(3)}),
            QStringList({"All Singles", "2", "50.0%", "50.1%"}));
  const QTreeWidgetItem* pair = table->topLevelItem(1);
  EXPECT_EQ(pair->text(3), "42.3%");
}

TEST_F(StatisticsWindowTest, AFailureToCountIsSaidInTheWindow) {
  StatisticsWindow window;
  window.Open(QStringLiteral("ANN"), [](std::stop_token) -> PlayerStatistics {
    throw HandStoreError("durorave.db: the database disk image is malformed");
  });
  EXPECT_EQ(Heading(&window), "ANN 的統計：正在計算…");
  AwaitFigures(&window);
  EXPECT_EQ(Heading(&window),
            "ANN 的統計：統計未能計算：durorave.db: the database disk image is malformed");
}

}  // namespace
}  // namespace durorave::test
