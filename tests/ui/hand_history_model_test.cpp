// The hand history's model: rows handed to the view as it scrolls, newest
// first, and an entry's lines made only when asked and kept for a bounded
// number of entries, so that following a round reads the same few entries
// at any length of the history.
#include "ui/hand_history_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>
#include <utility>
#include <vector>

namespace durorave::test {
namespace {

// Entries whose lines name them, with a count of the lines made.
class CountingListing : public HistoryListing {
 public:
  explicit CountingListing(size_t entries, int* made) : entries_(entries), made_(made) {}
  bool Refresh() override { return true; }
  size_t Count() const override { return entries_; }
  HistoryLine Line(size_t entry) const override {
    ++*made_;
    const QString name = QString::number(entry);
    HistoryLine line{name, name, {{name + ".a", name + ".a", {}}}};
    line.children[0].children.push_back({name + ".a.1", name + ".a.1", {}});
    for (int move = 0; move < moves_; ++move)
      line.children[0].children.push_back({name + ".move", name + ".move", {}});
    return line;
  }
  bool HasLines(size_t) const override { return true; }
  std::string Csv(size_t) const override { return {}; }
  void Add() { ++entries_; }
  void AddMove() { ++moves_; }

 private:
  size_t entries_;
  int moves_ = 0;
  int* made_;
};

struct Listed {
  explicit Listed(size_t entries) {
    auto owned = std::make_unique<CountingListing>(entries, &made);
    listing = owned.get();
    model.List(std::move(owned));
  }
  int made = 0;
  CountingListing* listing = nullptr;
  HandHistoryModel model{
      [](const QString& text, int depth) { return static_cast<int>(text.size()) + 10 * depth; }};
};

QString TextAt(const QAbstractItemModel& model, int row, const QModelIndex& parent = {}) {
  return model.index(row, 0, parent).data().toString();
}

TEST(HandHistoryModel, HandsTheViewTheNewestRowsFirstAndMoreAsItScrolls) {
  Listed listed(10000);
  ASSERT_EQ(listed.model.rowCount(), HandHistoryModel::kFetchRows);
  EXPECT_EQ(TextAt(listed.model, 0), "9999");
  EXPECT_EQ(TextAt(listed.model, HandHistoryModel::kFetchRows - 1),
            QString::number(10000 - HandHistoryModel::kFetchRows));
  EXPECT_EQ(listed.made, 2) << "only the rows read were made";
  ASSERT_TRUE(listed.model.canFetchMore({}));
  listed.model.fetchMore({});
  EXPECT_EQ(listed.model.rowCount(), 2 * HandHistoryModel::kFetchRows);

  Listed few(3);
  EXPECT_EQ(few.model.rowCount(), 3);
  EXPECT_FALSE(few.model.canFetchMore({}));
}

TEST(HandHistoryModel, LinesUnderLinesKnowTheirParents) {
  Listed listed(5);
  const QModelIndex entry = listed.model.index(1, 0);
  const QModelIndex street = listed.model.index(0, 0, entry);
  const QModelIndex move = listed.model.index(0, 0, street);
  EXPECT_EQ(street.data().toString(), "3.a");
  EXPECT_EQ(move.data().toString(), "3.a.1");
  EXPECT_EQ(move.data(Qt::AccessibleTextRole).toString(), "3.a.1");
  EXPECT_EQ(listed.model.parent(move), street);
  EXPECT_EQ(listed.model.parent(street), entry);
  EXPECT_FALSE(listed.model.parent(entry).isValid());
  EXPECT_FALSE(listed.model.hasChildren(move));
  EXPECT_FALSE(listed.model.index(1, 0, street).isValid());
}

TEST(HandHistoryModel, FollowingARoundReadsOnlyTheNewestEntryAtAnyLength) {
  for (size_t entries : {10u, 10000u}) {
    Listed listed(entries);
    // Every row the view was handed read once.
    for (int row = 0; row < listed.model.rowCount(); ++row) TextAt(listed.model, row);
    QSignalSpy added(&listed.model, &HandHistoryModel::RoundAdded);
    QSignalSpy inserted(&listed.model, &QAbstractItemModel::rowsInserted);
    listed.made = 0;

    listed.listing->AddMove();
    listed.model.Follow();
    EXPECT_EQ(listed.made, 1) << entries;
    ASSERT_EQ(inserted.size(), 1) << "the move, under the newest entry's first line";
    EXPECT_EQ(inserted[0][0].value<QModelIndex>(),
              listed.model.index(0, 0, listed.model.index(0, 0)));

    listed.listing->Add();
    listed.model.Follow();
    EXPECT_EQ(listed.made, 3) << "the old newest once more, and the new one";
    EXPECT_EQ(TextAt(listed.model, 0), QString::number(entries));
    EXPECT_EQ(added.size(), 1);
  }
}

TEST(HandHistoryModel, KeepsABoundedNumberOfEntriesMade) {
  Listed listed(2000);
  while (listed.model.canFetchMore({})) listed.model.fetchMore({});
  for (int row = 0; row < listed.model.rowCount(); ++row) TextAt(listed.model, row);
  EXPECT_EQ(listed.made, 2000);
  TextAt(listed.model, 1);
  EXPECT_EQ(listed.made, 2001) << "long since read, made again";
  TextAt(listed.model, 1999);
  EXPECT_EQ(listed.made, 2001) << "read last, still kept";
}

TEST(HandHistoryModel, ALanguageChangeRemakesOnlyWhatIsReadAgain) {
  Listed listed(10000);
  for (int row = 0; row < 20; ++row) TextAt(listed.model, row);
  QSignalSpy changed(&listed.model, &QAbstractItemModel::dataChanged);
  QSignalSpy reset(&listed.model, &QAbstractItemModel::modelReset);
  listed.made = 0;
  listed.model.Retranslate();
  EXPECT_LE(listed.made, 2);
  EXPECT_EQ(changed.size(), 1);
  EXPECT_EQ(reset.size(), 0);
  EXPECT_EQ(listed.model.Widest(), 8 + 2 * 10) << "the newest entry's deepest line, measured again";
}

}  // namespace
}  // namespace durorave::test
