#pragma once

#include <QString>
#include <vector>

#include "records/player_statistics.h"

namespace durorave {

// A figure of the statistics as a line of text: what it is and its value.
struct FigureLine {
  QString name;
  QString value;
  friend bool operator==(const FigureLine&, const FigureLine&) = default;
};

// The figures, in the current language.
std::vector<FigureLine> FigureLines(const PlayerStatistics& s);

// A hand category's row: how often the player made it, of the rounds dealt
// to the fifth card, against its share of all five-card hands of a deck.
struct HandClassLine {
  QString category;
  int made = 0;
  double madeShare = 0;      // 0..1
  double expectedShare = 0;  // 0..1
};
std::vector<HandClassLine> HandClassLines(const PlayerStatistics& s);

// What each chart shows, in words, for a screen reader.
QString MoneyChartText(const PlayerStatistics& s);
QString WinRateChartText(const PlayerStatistics& s);
QString HandClassChartText(const PlayerStatistics& s);

// "42.5%"; under one percent two significant figures, "0.024%".
QString Percent(double share);

}  // namespace durorave
