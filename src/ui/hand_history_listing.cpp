/*
 * Keeps a table visit's entries in step with its growing hand history, and writes any listing as
 * plain text or CSV. Refresh relies on three stored counters to append only the rounds and match
 * ends added since its last call, or to start over when the history has shrunk.
 */
#include "ui/hand_history_listing.h"

#include <QCoreApplication>

#include "table/hand_history_csv.h"

namespace durorave {

namespace {

// The heading's wording, translated with the lines' own.
struct Lines {
  Q_DECLARE_TR_FUNCTIONS(HandHistory)
};

// Each depth level adds two spaces of indentation, and the children follow their parent
// recursively.
void AppendText(QString& out, const HistoryLine& line, int depth) {
  out += QString(2 * depth, QLatin1Char(' ')) + line.text + QLatin1Char('\n');
  for (const HistoryLine& child : line.children) AppendText(out, child, depth + 1);
}

}  // namespace

bool VisitListing::Refresh() {
  const std::vector<HistoryMatch>& matches = history_.Matches;
  // Fewer matches or rounds than listed: another history, listed afresh.
  const bool same = matches.size() >= matches_ &&
                    (matches_ == 0 || matches[matches_ - 1].Rounds.size() >= lastRounds_);
  if (!same) {
    entries_.clear();
    matches_ = 0;
    lastRounds_ = 0;
    lastEnded_ = false;
  }
  // The last match listed may have grown or ended; those after it are new.
  for (size_t m = matches_ == 0 ? 0 : matches_ - 1; m < matches.size(); ++m) {
    // Example: two matches listed, the last with 3 rounds and not ended, and now that match has 5
    // rounds and has ended while a third match has 1 round. The loop starts at match 1, adds
    // rounds 3 and 4 and then its end, and then round 0 of match 2.
    const bool listedBefore = m + 1 == matches_;
    for (size_t r = listedBefore ? lastRounds_ : 0; r < matches[m].Rounds.size(); ++r)
      entries_.push_back({m, r});
    // A match's end is skipped only when this match was listed last and had already ended then.
    if (matches[m].End != MatchEnd::Playing && !(listedBefore && lastEnded_))
      entries_.push_back({m, std::nullopt});
  }
  matches_ = matches.size();
  lastRounds_ = matches_ == 0 ? 0 : matches.back().Rounds.size();
  lastEnded_ = matches_ != 0 && matches.back().End != MatchEnd::Playing;
  return same;
}

std::string VisitListing::Csv(size_t entry) const {
  const HistoryEntry& at = entries_.at(entry);
  // A match's end has no round, so it gives no CSV lines.
  if (!at.round) return {};
  return RoundCsv(history_.PlayerName, history_.Matches.at(at.match).Rounds.at(*at.round));
}

std::string StoredListing::Csv(size_t entry) const {
  return RoundCsv(rounds_.at(entry).PlayerName, rounds_.at(entry).Round);
}

std::string ListingCsv(const HistoryListing& listing) {
  std::string out = HistoryCsvHeading();
  for (size_t entry = 0; entry < listing.Count(); ++entry) out += listing.Csv(entry);
  return out;
}

QString ListingText(const std::string& playerName, const HistoryListing& listing) {
  QString out = Lines::tr("Durorave hand history: %1\nNewest round first.\n")
                    .arg(QString::fromStdString(playerName));
  // The post-decrement test runs the index from Count() - 1 down to 0 and stops before the
  // unsigned value wraps.
  for (size_t entry = listing.Count(); entry-- > 0;) {
    out += QLatin1Char('\n');
    AppendText(out, listing.Line(entry), 0);
  }
  return out;
}

}  // namespace durorave
