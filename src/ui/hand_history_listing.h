#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "records/hand_store.h"
#include "table/hand_history.h"
#include "ui/hand_history_lines.h"

namespace durorave {

// What the hand history window lists: entries, oldest first, each read as
// it is shown. An entry once listed only changes while it is the newest.
class HistoryListing {
 public:
  virtual ~HistoryListing() = default;
  // Brings the count up to date with what was played since; false when the
  // entries listed before are no longer the same (a new table visit).
  virtual bool Refresh() = 0;
  virtual size_t Count() const = 0;
  virtual HistoryLine Line(size_t entry) const = 0;
  // Whether the entry has lines under it (a round), known without making them.
  virtual bool HasLines(size_t entry) const = 0;
  // The entry's actions as CSV lines (HistoryCsv); none for a match's end.
  virtual std::string Csv(size_t entry) const = 0;
};

// The rounds of this table visit, as the table's logic writes them.
class VisitListing : public HistoryListing {
 public:
  explicit VisitListing(const HandHistory& history) : history_(history) {}

  bool Refresh() override;
  size_t Count() const override { return entries_.size(); }
  HistoryLine Line(size_t entry) const override { return EntryLine(history_, entries_.at(entry)); }
  bool HasLines(size_t entry) const override { return entries_.at(entry).round.has_value(); }
  std::string Csv(size_t entry) const override;

 private:
  const HandHistory& history_;
  // Grown from the last match listed: a round costs the same at every length.
  std::vector<HistoryEntry> entries_;
  size_t matches_ = 0;     // the matches listed
  size_t lastRounds_ = 0;  // the rounds of the last of them listed
  bool lastEnded_ = false;
};

// Rounds read from the hand database, each played by the player it names.
// They are read once: they do not change while listed.
class StoredListing : public HistoryListing {
 public:
  explicit StoredListing(std::vector<StoredRound> rounds) : rounds_(std::move(rounds)) {}

  bool Refresh() override { return true; }
  size_t Count() const override { return rounds_.size(); }
  HistoryLine Line(size_t entry) const override {
    return RoundLine(rounds_.at(entry).PlayerName, rounds_.at(entry).Round);
  }
  bool HasLines(size_t) const override { return true; }
  std::string Csv(size_t entry) const override;

 private:
  std::vector<StoredRound> rounds_;
};

// The listing as plain text under a heading naming playerName, newest entry
// first as the window lists it, each level under a line indented by two
// more spaces.
QString ListingText(const std::string& playerName, const HistoryListing& listing);
// The listing as CSV, oldest action first.
std::string ListingCsv(const HistoryListing& listing);

}  // namespace durorave
