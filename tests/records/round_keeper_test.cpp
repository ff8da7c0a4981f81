#include "records/round_keeper.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "records/sample_round.h"
#include "support/small_disk.h"
#include "support/temporary_directory.h"

namespace durorave::test {
namespace {

namespace fs = std::filesystem;

std::vector<HistoryRound> RoundsIn(const std::string& path) {
  std::vector<HistoryRound> rounds;
  for (const StoredRound& stored : HandStore(path).ReadRounds()) rounds.push_back(stored.Round);
  return rounds;
}

class RoundKeeperTest : public ::testing::Test {
 protected:
  TemporaryDirectory dir;
  std::string path = (dir.path() / kHandStoreFileName).string();
};

TEST_F(RoundKeeperTest, KeepsTheVisitsRoundsInOrderUnderItsRegistration) {
  {
    RoundKeeper keeper(path);
    keeper.BeginVisit("ANN", false);
    keeper.Keep(SampleRound(1, 1));
    HistoryRound seen = SampleRound(1, 2);
    seen.ComputerHole.reset();
    keeper.Keep(seen);
    keeper.Keep(SampleRound(1, 2));  // its hole card seen after the round
    keeper.WaitUntilWritten();
    ASSERT_TRUE(keeper.CurrentVisit());
    keeper.BeginVisit("ANN", true);
    keeper.Keep(SampleRound(1, 1));
    EXPECT_EQ(keeper.TakeNotice(), std::nullopt);
  }  // what was handed over is written before the keeper ends
  HandStore store(path);
  const std::vector<StoredPlayer> players = store.Players();
  ASSERT_EQ(players.size(), 2u) << "the registration is a player of its own";
  std::vector<HistoryRound> first, second;
  for (const StoredRound& stored : store.ReadRounds())
    (stored.Player == players[0].Id ? first : second).push_back(stored.Round);
  EXPECT_EQ(first, (std::vector<HistoryRound>{SampleRound(1, 1), SampleRound(1, 2)}));
  EXPECT_EQ(second, (std::vector<HistoryRound>{SampleRound(1, 1)}));
}

// The damaged file is renamed aside, never deleted; the rounds go into a
// new database, under the visit begun again there, and the player is told
// where the old one is.
TEST_F(RoundKeeperTest, ADamagedDatabaseIsPutAsideAndANewOneStarted) {
  const std::string garbage(8192, 'x');
  std::ofstream(path) << garbage;
  RoundKeeper keeper(path);
  keeper.BeginVisit("ANN", false);
  keeper.Keep(SampleRound(1, 1));
  keeper.WaitUntilWritten();
  const std::optional<KeeperNotice> notice = keeper.TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->What, KeeperNotice::Kind::PutAside);
  EXPECT_EQ(fs::path(notice->Detail).parent_path(), dir.path());
  EXPECT_EQ(fs::path(notice->Detail).filename().string().rfind("durorave.db.damaged-", 0), 0u);
  EXPECT_EQ(ReadBytes(notice->Detail), std::vector<uint8_t>(garbage.begin(), garbage.end()));
  EXPECT_EQ(keeper.TakeNotice(), std::nullopt) << "told once";
  EXPECT_EQ(RoundsIn(path), (std::vector<HistoryRound>{SampleRound(1, 1)}));
}

TEST_F(RoundKeeperTest, AsideNamesNeverReplaceAFile) {
  const std::string first = RoundKeeper::AsideName(path, 0);
  EXPECT_EQ(first, path + ".damaged-19700101-000000");
  std::ofstream(first) << "x";
  EXPECT_EQ(RoundKeeper::AsideName(path, 0), first + "-2");
}

// The keeping fails: it is told once, with the path and why, and every
// later hand-over returns at once; an earlier database is left whole.
void ExpectNotKept(RoundKeeper& keeper, const std::string& path) {
  keeper.BeginVisit("ANN", false);
  keeper.Keep(SampleRound(1, 1));
  keeper.WaitUntilWritten();
  const std::optional<KeeperNotice> notice = keeper.TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->What, KeeperNotice::Kind::NotKept);
  EXPECT_NE(notice->Detail.find(path), std::string::npos) << notice->Detail;
  keeper.Keep(SampleRound(1, 2));
  keeper.WaitUntilWritten();
  EXPECT_EQ(keeper.TakeNotice(), std::nullopt) << "told once";
}

TEST_F(RoundKeeperTest, ANewerDatabaseIsNotKeptInAndLeftAlone) {
  {
    SQLite::Database newer(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    newer.exec("PRAGMA user_version = 999");
  }
  RoundKeeper keeper(path);
  ExpectNotKept(keeper, path);
  EXPECT_FALSE(fs::exists(RoundKeeper::AsideName(path, 0)));
  EXPECT_EQ(SQLite::Database(path).execAndGet("PRAGMA user_version").getInt(), 999);
}

TEST_F(RoundKeeperTest, ALockedDatabaseIsNotWaitedFor) {
  SQLite::Database other(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  other.exec("BEGIN EXCLUSIVE");
  RoundKeeper keeper(path);
  ExpectNotKept(keeper, path);
}

TEST_F(RoundKeeperTest, AMissingFolderIsNotKeptIn) {
  const std::string missing = (dir.path() / "gone" / kHandStoreFileName).string();
  RoundKeeper keeper(missing);
  ExpectNotKept(keeper, missing);
}

// On a real small disk, as the record file's tests do: full, then
// read-only. The rounds kept before stay whole.
void OnSmallDisk(const std::function<void(const std::string& path)>& body) {
  const std::optional<bool> passed = RunOnSmallDisk(
      1024, [&](const std::string& mountPoint) { body(mountPoint + "/" + kHandStoreFileName); });
  if (!passed) GTEST_SKIP() << "this machine does not let the test mount a tmpfs";
  EXPECT_TRUE(*passed) << "the case failed on the small disk (see above)";
}

TEST(RoundKeeperOnSmallDisk, AFullDiskStopsTheKeepingNotThePlay) {
  OnSmallDisk([](const std::string& path) {
    {
      RoundKeeper keeper(path);
      keeper.BeginVisit("ANN", false);
      keeper.Keep(SampleRound(1, 1));
    }
    FillDisk(fs::path(path).parent_path() / "filler");
    {
      RoundKeeper keeper(path);
      keeper.BeginVisit("ANN", false);
      for (int32_t number = 2; number < 200; ++number) keeper.Keep(SampleRound(1, number));
      keeper.WaitUntilWritten();
      const std::optional<KeeperNotice> notice = keeper.TakeNotice();
      ASSERT_TRUE(notice);
      EXPECT_EQ(notice->What, KeeperNotice::Kind::NotKept);
      EXPECT_NE(notice->Detail.find(path), std::string::npos) << notice->Detail;
    }
    // Room made again, the database is whole with the round kept before.
    fs::remove(fs::path(path).parent_path() / "filler");
    SQLite::Database check(path, SQLite::OPEN_READONLY);
    EXPECT_EQ(check.execAndGet("PRAGMA integrity_check").getString(), "ok");
    EXPECT_GE(check.execAndGet("SELECT count(*) FROM rounds").getInt(), 1);
  });
}

// A database that could not even be begun leaves the folder as it was.
TEST(RoundKeeperOnSmallDisk, AFullDiskGetsNoEmptyDatabase) {
  OnSmallDisk([](const std::string& path) {
    FillDisk(fs::path(path).parent_path() / "filler");
    {
      RoundKeeper keeper(path);
      ExpectNotKept(keeper, path);
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path + "-wal"));
    EXPECT_FALSE(fs::exists(path + "-shm"));
  });
}

TEST(RoundKeeperOnSmallDisk, AReadOnlyDiskIsNotKeptIn) {
  OnSmallDisk([](const std::string& path) {
    {
      RoundKeeper keeper(path);
      keeper.BeginVisit("ANN", false);
      keeper.Keep(SampleRound(1, 1));
    }
    ASSERT_TRUE(RemountReadOnly(fs::path(path).parent_path()));
    RoundKeeper keeper(path);
    ExpectNotKept(keeper, path);
  });
}

}  // namespace
}  // namespace durorave::test
