#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "table/hand_history.h"

namespace durorave {

// One line of the hand history as the window lists it, with the lines
// under it.
struct HistoryLine {
  QString text;    // as shown: cards as "K♠"
  QString spoken;  // as a screen reader says it: "King of Spades"
  std::vector<HistoryLine> children;
  friend bool operator==(const HistoryLine&, const HistoryLine&) = default;
};

// An entry of the listing: a round, or the end of a match (no round).
struct HistoryEntry {
  size_t match = 0;
  std::optional<size_t> round;
  friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

// The entries in the order they happened.
std::vector<HistoryEntry> HistoryEntries(const HandHistory& history);
// An entry's line: a round's summary with its cards, moves and result
// under it, or a match's end.
HistoryLine EntryLine(const HandHistory& history, const HistoryEntry& entry);
// A round's line, played by playerName.
HistoryLine RoundLine(const std::string& playerName, const HistoryRound& round);
// The line of a match's end.
HistoryLine MatchEndLine(const std::string& playerName, int32_t match, MatchEnd end);

}  // namespace durorave
