#pragma once

#include <string>

#include "table/hand_history.h"

namespace durorave {

// The history as CSV (RFC 4180, UTF-8, CRLF) for spreadsheets and hand
// trackers: a heading line, then one line per action of every round, oldest
// first, each with its round and street, the pot and both bankrolls once its
// money is in, and the cards dealt on that street.
// Cards are written as rank and suit letter ("Td", "As"); the computer's
// words in Chinese, as the game says them.
std::string HistoryCsv(const HandHistory& history);

// The CSV's heading line, and the lines of one round.
std::string HistoryCsvHeading();
std::string RoundCsv(const std::string& playerName, const HistoryRound& round);

}  // namespace durorave
