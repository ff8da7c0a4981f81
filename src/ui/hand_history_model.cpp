#include "ui/hand_history_model.h"

#include <algorithm>
#include <utility>

namespace durorave {

namespace {

// An index's internal id names its parent: 0 the root; else the entry (plus
// one) in the high bits and, for a line two levels down, the row of the
// line above it (plus one) in the low ones.
constexpr int kRowBits = 16;
constexpr quintptr kRowMask = (quintptr{1} << kRowBits) - 1;

quintptr UnderEntry(size_t entry) { return quintptr(entry + 1) << kRowBits; }
size_t EntryOf(quintptr id) { return static_cast<size_t>(id >> kRowBits) - 1; }

}  // namespace

HandHistoryModel::HandHistoryModel(std::function<int(const QString&, int)> measure, QObject* parent)
    : QAbstractItemModel(parent), measure_(std::move(measure)) {}

void HandHistoryModel::List(std::unique_ptr<HistoryListing> listing) {
  beginResetModel();
  listing_ = std::move(listing);
  listing_->Refresh();
  count_ = listing_->Count();
  // The first screenful at once; the rest as the view scrolls to it.
  fetched_ = static_cast<int>(std::min<size_t>(count_, kFetchRows));
  newest_.reset();
  kept_.clear();
  keptAt_.clear();
  endResetModel();
}

void HandHistoryModel::Follow() {
  if (!listing_) return;
  if (!listing_->Refresh()) {
    List(std::move(listing_));
    return;
  }
  const size_t now = listing_->Count();
  // Only the newest entry changes: an earlier round is decided before the
  // next one is dealt. The view knows it as it was last made.
  if (newest_ && now >= count_) {
    HistoryLine line = listing_->Line(count_ - 1);
    const QModelIndex entry = index(static_cast<int>(now - count_), 0);
    // Not yet a row of the view when scrolled far: nothing to tell.
    if (entry.isValid()) {
      const HistoryLine old = std::exchange(*newest_, std::move(line));
      Measure(*newest_, 0);
      Sync(entry, old, *newest_, UnderEntry(count_ - 1));
      if (old.text != newest_->text || old.spoken != newest_->spoken)
        emit dataChanged(entry, entry);
    } else {
      newest_ = std::move(line);
    }
  }
  for (size_t entry = count_; entry < now; ++entry) {
    newest_.reset();
    beginInsertRows({}, 0, 0);
    count_ = entry + 1;
    ++fetched_;
    endInsertRows();
    if (!Entry(entry).children.empty()) emit RoundAdded(index(0, 0));
  }
}

void HandHistoryModel::Sync(const QModelIndex& parent, const HistoryLine& old,
                            const HistoryLine& now, quintptr childId) {
  const auto had = static_cast<int>(old.children.size());
  const auto has = static_cast<int>(now.children.size());
  if (has < had) {
    beginRemoveRows(parent, has, had - 1);
    endRemoveRows();
  }
  for (int row = 0; row < std::min(had, has); ++row) {
    const HistoryLine& before = old.children[static_cast<size_t>(row)];
    const HistoryLine& after = now.children[static_cast<size_t>(row)];
    const QModelIndex child = createIndex(row, 0, childId);
    if (before.text != after.text || before.spoken != after.spoken) emit dataChanged(child, child);
    // Only an entry's own lines have lines under them.
    if ((childId & kRowMask) == 0) Sync(child, before, after, childId | quintptr(row + 1));
  }
  if (has > had) {
    beginInsertRows(parent, had, has - 1);
    endInsertRows();
    if (had == 0) emit LinesAdded(parent);
    for (int row = had; row < has; ++row)
      if (!now.children[static_cast<size_t>(row)].children.empty())
        emit LinesAdded(createIndex(row, 0, childId));
  }
}

void HandHistoryModel::Retranslate() {
  // The rows as the game now stands first, so that only texts change below.
  Follow();
  kept_.clear();
  keptAt_.clear();
  widest_ = 0;
  if (newest_) {
    newest_ = listing_->Line(count_ - 1);
    Measure(*newest_, 0);
  }
  // The rows stay as they are, only their texts change: the view draws
  // again what it shows, and measures nothing else.
  if (fetched_ > 0) emit dataChanged(index(0, 0), index(fetched_ - 1, 0));
}

const HistoryLine& HandHistoryModel::Entry(size_t entry) const {
  if (entry + 1 == count_) {
    if (!newest_) {
      newest_ = listing_->Line(entry);
      Measure(*newest_, 0);
    }
    return *newest_;
  }
  if (auto kept = keptAt_.find(entry); kept != keptAt_.end()) {
    kept_.splice(kept_.begin(), kept_, kept->second);
    return kept->second->second;
  }
  kept_.emplace_front(entry, listing_->Line(entry));
  keptAt_[entry] = kept_.begin();
  Measure(kept_.front().second, 0);
  if (kept_.size() > kKeptEntries) {
    keptAt_.erase(kept_.back().first);
    kept_.pop_back();
  }
  return kept_.front().second;
}

void HandHistoryModel::Measure(const HistoryLine& line, int depth) const {
  const int width = measure_(line.text, depth);
  if (width > widest_) {
    widest_ = width;
    emit const_cast<HandHistoryModel*>(this)->WidestGrew(width);
  }
  for (const HistoryLine& child : line.children) Measure(child, depth + 1);
}

const HistoryLine* HandHistoryModel::LineOf(const QModelIndex& index) const {
  if (!index.isValid()) return nullptr;
  const quintptr id = index.internalId();
  if (id == 0) return &Entry(EntryAt(index.row()));
  const HistoryLine* line = &Entry(EntryOf(id));
  if (const quintptr above = id & kRowMask; above != 0) {
    if (above > line->children.size()) return nullptr;
    line = &line->children[above - 1];
  }
  if (static_cast<size_t>(index.row()) >= line->children.size()) return nullptr;
  return &line->children[static_cast<size_t>(index.row())];
}

QModelIndex HandHistoryModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column != 0) return {};
  if (!parent.isValid()) return row < fetched_ ? createIndex(row, 0, quintptr{0}) : QModelIndex();
  if (row >= rowCount(parent)) return {};
  const quintptr id = parent.internalId();
  if (id == 0) return createIndex(row, 0, UnderEntry(EntryAt(parent.row())));
  return createIndex(row, 0, id | quintptr(parent.row() + 1));
}

QModelIndex HandHistoryModel::parent(const QModelIndex& child) const {
  if (!child.isValid() || child.internalId() == 0) return {};
  const quintptr id = child.internalId();
  const size_t entry = EntryOf(id);
  if ((id & kRowMask) == 0)
    return createIndex(static_cast<int>(count_ - 1 - entry), 0, quintptr{0});
  return createIndex(static_cast<int>((id & kRowMask) - 1), 0, UnderEntry(entry));
}

int HandHistoryModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return fetched_;
  const HistoryLine* line = LineOf(parent);
  return line ? static_cast<int>(line->children.size()) : 0;
}

int HandHistoryModel::columnCount(const QModelIndex&) const { return 1; }

bool HandHistoryModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QVariant HandHistoryModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  const HistoryLine* line = LineOf(index);
  if (!line) return {};
  return role == Qt::DisplayRole ? line->text : line->spoken;
}

bool HandHistoryModel::canFetchMore(const QModelIndex& parent) const {
  return atEnd_ && !parent.isValid() && static_cast<size_t>(fetched_) < count_;
}

void HandHistoryModel::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent)) return;
  const int more = static_cast<int>(std::min<size_t>(kFetchRows, count_ - size_t(fetched_)));
  beginInsertRows({}, fetched_, fetched_ + more - 1);
  fetched_ += more;
  endInsertRows();
}

}  // namespace durorave
