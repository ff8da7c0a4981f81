#pragma once

#include <QAbstractItemModel>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>

#include "ui/hand_history_lines.h"
#include "ui/hand_history_listing.h"

namespace durorave {

// The hand history as a tree for a view: each entry of a listing a row,
// newest first, with its lines under it. Rows are handed to the view as it
// scrolls to them (fetchMore), and an entry's lines are made only when the
// view asks for them and kept for a bounded number of entries, so that
// following a round costs the same after ten rounds or ten thousand.
class HandHistoryModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  // The entries kept made; others are made again from the listing.
  static constexpr size_t kKeptEntries = 256;
  // The rows handed to the view at a time as it scrolls.
  static constexpr int kFetchRows = 64;

  // measure gives a line's width as the view draws it at a depth.
  explicit HandHistoryModel(std::function<int(const QString&, int depth)> measure,
                            QObject* parent = nullptr);

  // Lists another listing from its newest entry.
  void List(std::unique_ptr<HistoryListing> listing);
  const HistoryListing* Listing() const { return listing_.get(); }
  // Lists what the listing gained since, and the newest entry as it now reads.
  void Follow();
  // The lines again in the language now spoken: made afresh as they are shown.
  void Retranslate();
  // The widest line made so far, as measured (with its depth's indentation).
  int Widest() const { return widest_; }
  // Whether the view shows the end of its rows: only then does it get more
  // (a tree view asks for more at every layout otherwise).
  void SetAtEnd(bool atEnd) { atEnd_ = atEnd; }
  // The entry a top-level row lists.
  size_t EntryAt(int row) const { return count_ - 1 - static_cast<size_t>(row); }

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 signals:
  // A line wider than any before was made.
  void WidestGrew(int width);
  // A round came to the top of the list.
  void RoundAdded(const QModelIndex& entry);
  // Lines came under a line (a street's first move, say).
  void LinesAdded(const QModelIndex& parent);

 private:
  // The line of an index: its entry's, or one under it.
  const HistoryLine* LineOf(const QModelIndex& index) const;
  const HistoryLine& Entry(size_t entry) const;
  void Measure(const HistoryLine& line, int depth) const;
  // Brings the rows under parent up to date with line, as a round grows.
  void Sync(const QModelIndex& parent, const HistoryLine& old, const HistoryLine& now,
            quintptr childId);

  std::function<int(const QString&, int)> measure_;
  std::unique_ptr<HistoryListing> listing_;
  size_t count_ = 0;  // the entries listed
  int fetched_ = 0;   // the newest of them handed to the view as rows
  bool atEnd_ = true;
  // The newest entry's lines as the view was last told them.
  mutable std::optional<HistoryLine> newest_;
  // Made lines of the other entries, the most recently used first.
  mutable std::list<std::pair<size_t, HistoryLine>> kept_;
  mutable std::unordered_map<size_t, std::list<std::pair<size_t, HistoryLine>>::iterator> keptAt_;
  mutable int widest_ = 0;
};

}  // namespace durorave
