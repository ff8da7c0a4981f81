#include "records/hand_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "records/sample_round.h"
#include "support/temporary_directory.h"

namespace durorave::test {
namespace {

class HandStoreTest : public ::testing::Test {
 protected:
  TemporaryDirectory dir;
  std::string path = (dir.path() / kHandStoreFileName).string();
};

TEST_F(HandStoreTest, RoundsReadBackAsStoredByVisitPlayerAndAll) {
  HandStore store(path);
  const PlayerId ann = store.RegisterPlayer("ANN", 100);
  const PlayerId bob = store.RegisterPlayer("BOB", 101);
  const VisitId first = store.BeginVisit(ann, 200);
  const VisitId second = store.BeginVisit(bob, 300);
  const VisitId third = store.BeginVisit(ann, 400);
  HistoryRound folded = SampleRound(1, 2);
  folded.ComputerHole.reset();
  folded.ComputerHand.reset();
  folded.PlayerHand.reset();
  folded.Result = RoundResult::PlayerFolded;
  store.StoreRound(first, 210, SampleRound(1, 1));
  store.StoreRound(second, 310, SampleRound(1, 1));
  store.StoreRound(first, 220, folded);
  store.StoreRound(third, 410, SampleRound(2, 1));

  const std::vector<StoredRound> all = store.ReadRounds();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0], (StoredRound{ann, "ANN", first, 210, SampleRound(1, 1)}));
  EXPECT_EQ(all[1], (StoredRound{ann, "ANN", first, 220, folded}));
  EXPECT_EQ(all[2], (StoredRound{bob, "BOB", second, 310, SampleRound(1, 1)}));
  EXPECT_EQ(all[3], (StoredRound{ann, "ANN", third, 410, SampleRound(2, 1)}));
  EXPECT_EQ(store.ReadRounds({.Player = ann, .Visit = {}}).size(), 3u);
  EXPECT_EQ(store.ReadRounds({.Player = {}, .Visit = first}).size(), 2u);
  EXPECT_EQ(store.ReadRounds({.Player = bob, .Visit = first}).size(), 0u);
  EXPECT_EQ(store.Visits(ann), (std::vector<StoredVisit>{{first, ann, 200}, {third, ann, 400}}));
}

TEST_F(HandStoreTest, ARoundStoredAgainReplacesItself) {
  HandStore store(path);
  const VisitId visit = store.BeginVisit(store.CurrentPlayer("ANN"), 1);
  HistoryRound round = SampleRound(1, 1);
  round.ComputerHole.reset();
  store.StoreRound(visit, 5, round);
  round.ComputerHole = round.ComputerHoleDealt;
  store.StoreRound(visit, 6, round);
  const std::vector<StoredRound> rounds = store.ReadRounds();
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(rounds[0].Round, round);
}

// A name registered again is a new player; the name's rounds from then on
// are the new registration's, the old ones stay the old player's.
TEST_F(HandStoreTest, ARegistrationIsANewPlayerUnderTheSameName) {
  HandStore store(path);
  const PlayerId first = store.CurrentPlayer("ANN");
  EXPECT_EQ(store.CurrentPlayer("ANN"), first);
  store.StoreRound(store.BeginVisit(first, 1), 2, SampleRound(1, 1));
  const PlayerId second = store.RegisterPlayer("ANN", 50);
  EXPECT_NE(second, first);
  EXPECT_EQ(store.CurrentPlayer("ANN"), second);
  store.StoreRound(store.BeginVisit(second, 60), 61, SampleRound(1, 1));
  EXPECT_EQ(store.ReadRounds({.Player = first, .Visit = {}}).size(), 1u);
  EXPECT_EQ(store.ReadRounds({.Player = second, .Visit = {}}).size(), 1u);
  EXPECT_EQ(store.FindCurrentPlayer("ANN"), (StoredPlayer{second, "ANN", 50}));
  EXPECT_EQ(store.Players(), (std::vector<StoredPlayer>{{first, "ANN", 0}, {second, "ANN", 50}}));
}

}  // namespace
}  // namespace durorave::test

namespace durorave::test {
namespace {

std::string FixturePath(const char* name) {
  return std::string(DURORAVE_TEST_DATA_DIR) + "/" + name;
}

// A database as the first schema wrote it (sqlite3's dump of one with two
// registrations of ANN, a visit each and a round each, SampleRound(1, 1)
// and the same folded before the hands were compared) reads back whole.
TEST_F(HandStoreTest, TheFirstSchemaIsBroughtUpToDate) {
  {
    SQLite::Database first(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    std::ifstream dump(FixturePath("hand_store_v1.sql"));
    first.exec(std::string(std::istreambuf_iterator<char>(dump), {}));
    ASSERT_EQ(first.execAndGet("PRAGMA user_version").getInt(), 1);
  }
  HandStore store(path);
  HistoryRound folded = SampleRound(1, 1);
  folded.ComputerHole.reset();
  folded.ComputerHand.reset();
  folded.PlayerHand.reset();
  folded.Result = RoundResult::PlayerFolded;
  EXPECT_EQ(store.ReadRounds(), (std::vector<StoredRound>{{1, "ANN", 1, 1000, SampleRound(1, 1)},
                                                          {2, "ANN", 2, 2000, folded}}));
  EXPECT_EQ(store.Players(), (std::vector<StoredPlayer>{{1, "ANN", 0}, {2, "ANN", 1500}}));
  SQLite::Database check(path, SQLite::OPEN_READONLY);
  EXPECT_EQ(check.execAndGet("PRAGMA user_version").getInt(), kHandStoreSchemaVersion);
}

TEST_F(HandStoreTest, ANewerSchemaIsLeftAlone) {
  {
    SQLite::Database newer(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    newer.exec("PRAGMA user_version = 999");
  }
  EXPECT_THROW(HandStore{path}, HandStoreError);
  try {
    HandStore store(path);
  } catch (const DamagedHandStoreError&) {
    ADD_FAILURE() << "a newer database is not damaged";
  } catch (const HandStoreError& error) {
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
  }
}

TEST_F(HandStoreTest, AFileThatIsNoDatabaseIsDamaged) {
  std::ofstream(path) << std::string(8192, 'x');
  EXPECT_THROW(HandStore{path}, DamagedHandStoreError);
}

// A writer killed at any moment of its rounds: the database is whole, with
// every round it had committed.
TEST_F(HandStoreTest, AKilledWriterLeavesTheDatabaseWholeWithEveryCommittedRound) {
  for (int kill = 1; kill <= 12; kill += 1 + kill / 2) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      HandStore store(path);
      const VisitId visit = store.BeginVisit(store.CurrentPlayer("ANN"), 1);
      for (int32_t number = 1;; ++number) {
        store.StoreRound(visit, number, SampleRound(kill, number));
        if (write(pipeEnds[1], &number, sizeof number) != sizeof number) _exit(1);
      }
    }
    close(pipeEnds[1]);
    int32_t committed = 0;
    for (int i = 0; i < kill; ++i) ASSERT_EQ(read(pipeEnds[0], &committed, sizeof committed), 4);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);

    {
      SQLite::Database check(path, SQLite::OPEN_READONLY);
      EXPECT_EQ(check.execAndGet("PRAGMA integrity_check").getString(), "ok");
    }
    HandStore store(path);
    int32_t kept = 0;
    for (const StoredRound& stored : store.ReadRounds())
      if (stored.Round.Match == kill) {
        EXPECT_EQ(stored.Round, SampleRound(kill, stored.Round.Number));
        ++kept;
      }
    EXPECT_GE(kept, committed) << "killed after " << kill << " rounds";
  }
}

}  // namespace
}  // namespace durorave::test
