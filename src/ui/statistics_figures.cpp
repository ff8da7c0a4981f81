#include "ui/statistics_figures.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "rules/hand_description.h"
#include "rules/hand_frequency.h"
#include "ui/language.h"

namespace durorave {

namespace {

class Figures {
  Q_DECLARE_TR_FUNCTIONS(Statistics)
};

double Share(int64_t part, int64_t whole) { return whole == 0 ? 0.0 : double(part) / whole; }

QString Money(double amount) { return QStringLiteral("$") + QString::number(amount, 'f', 0); }

QString CountOf(int32_t count, int32_t whole) {
  return Figures::tr("%1（%2）").arg(count).arg(Percent(Share(count, whole)));
}

}  // namespace

QString Percent(double share) {
  const double percent = share * 100;
  // A rare hand's share keeps two figures: "0.0015%", not "0.0%".
  const bool small = percent > 0 && percent < 1;
  return (small ? QString::number(percent, 'g', 2) : QString::number(percent, 'f', 1)) +
         QLatin1Char('%');
}

std::vector<FigureLine> FigureLines(const PlayerStatistics& s) {
  std::vector<FigureLine> lines = {
      {Figures::tr("已玩局數"), QString::number(s.Rounds)},
      {Figures::tr("已玩場數"),
       Figures::tr("%1（贏 %2，輸 %3）").arg(s.Matches).arg(s.MatchesWon).arg(s.MatchesLost)},
      {Figures::tr("開牌贏"), CountOf(s.WonAtShowdown, s.Rounds)},
      {Figures::tr("電腦退出，你贏"), CountOf(s.WonByComputerFolding, s.Rounds)},
      {Figures::tr("開牌輸"), CountOf(s.LostAtShowdown, s.Rounds)},
      {Figures::tr("和局"), CountOf(s.Ties, s.Rounds)},
      {Figures::tr("你退出"), CountOf(s.Folds, s.Rounds)},
  };
  for (int street = 1; street <= 4; ++street)
    lines.push_back({Figures::tr("　第 %1 張牌時退出").arg(street + 1),
                     CountOf(s.FoldsOnStreet[street - 1], s.Folds)});
  lines.push_back({Figures::tr("平均彩池"), Money(s.AveragePot())});
  lines.push_back({Figures::tr("最大彩池"), Money(s.LargestPot)});
  lines.push_back({Figures::tr("電腦下注，底牌揭開"), QString::number(s.ComputerBetsSeen)});
  lines.push_back({Figures::tr("　其中虛張聲勢"), CountOf(s.Bluffs, s.ComputerBetsSeen)});
  return lines;
}

std::vector<HandClassLine> HandClassLines(const PlayerStatistics& s) {
  std::vector<HandClassLine> lines;
  for (int c = 1; c <= 9; ++c) {
    const auto category = static_cast<HandCategory>(c);
    const int made = s.HandsMade[static_cast<size_t>(c) - 1];
    lines.push_back({GameText(CategoryName(category)), made, Share(made, s.FiveCardRounds),
                     Share(FiveCardHandCount(category), kFiveCardHands)});
  }
  return lines;
}

QString MoneyChartText(const PlayerStatistics& s) {
  const std::vector<int32_t>& money = s.VisitMoney;
  if (money.empty()) return Figures::tr("最近一次入座未有打完的局。");
  const auto [low, high] = std::minmax_element(money.begin(), money.end());
  return Figures::tr("最近一次入座 %1 局後的錢：第一局後 %2，最後 %3，最少 %4，最多 %5。")
      .arg(money.size())
      .arg(Money(money.front()), Money(money.back()), Money(*low), Money(*high));
}

QString WinRateChartText(const PlayerStatistics& s) {
  const std::vector<double>& rate = s.WinRate;
  if (rate.empty()) return Figures::tr("未有分出勝負的場。");
  const auto [low, high] = std::minmax_element(rate.begin(), rate.end());
  return Figures::tr("%1 場分出勝負後的勝率：%2，最低 %3，最高 %4。")
      .arg(rate.size())
      .arg(Percent(rate.back()), Percent(*low), Percent(*high));
}

QString HandClassChartText(const PlayerStatistics& s) {
  QStringList parts;
  for (const HandClassLine& line : HandClassLines(s))
    parts << Figures::tr("%1 %2 次（%3，應有 %4）")
                 .arg(line.category)
                 .arg(line.made)
                 .arg(Percent(line.madeShare), Percent(line.expectedShare));
  return Figures::tr("派到第五張牌的 %1 局中你的牌型：").arg(s.FiveCardRounds) +
         parts.join(Figures::tr("；")) + Figures::tr("。");
}

}  // namespace durorave
