// What the player is told, and what is kept, when the game folder cannot be
// written: a full disk, a read-only folder. Each case runs on a real small
// disk (a tmpfs in a mount namespace of its own) where the machine lets the
// test mount, and with the system calls made to fail in the same way
// everywhere.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <system_error>

#include "lobby/lobby_texts.h"
#include "lobby/program_run.h"
#include "records/visit_marker.h"
#include "support/small_disk.h"
#include "support/temporary_directory.h"

namespace durorave {
namespace {

namespace fs = std::filesystem;

std::string InFolder(const std::string& name) { return (fs::current_path() / name).string(); }

std::string CannotWrite(const std::string& name, const std::string& why) {
  return "Cannot write " + InFolder(name) + ": " + why;
}

// Where the game's files go: a disk that can be made full or read-only.
class Disk {
 public:
  virtual ~Disk() = default;
  virtual RecordFileWriter& Files() = 0;
  virtual void Fill() = 0;
  virtual void Free() = 0;
  virtual void MakeReadOnly() = 0;
};

// The system calls fail as a full disk makes them fail; a read-only folder
// is one without write permission bits, which the game never writes in.
class InjectedDisk : public Disk, public RecordFileWriter {
 public:
  RecordFileWriter& Files() override { return *this; }
  void Fill() override { full_ = true; }
  void Free() override { full_ = false; }
  void MakeReadOnly() override {
    fs::permissions(".", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  ssize_t Write(int fd, const void* data, size_t size) override {
    if (!full_) return RecordFileWriter::Write(fd, data, size);
    errno = ENOSPC;
    return -1;
  }

 private:
  bool full_ = false;
};

// The working directory is a tmpfs of 64 KiB: filled by a file, freed by
// removing it, made read-only by remounting it so.
class SmallDisk : public Disk {
 public:
  explicit SmallDisk(std::string mountPoint) : mountPoint_(std::move(mountPoint)) {}
  RecordFileWriter& Files() override { return SystemFiles(); }
  void Fill() override { ASSERT_GT(FillDisk("filler"), 0u); }
  void Free() override { fs::remove("filler"); }
  void MakeReadOnly() override { ASSERT_TRUE(RemountReadOnly(mountPoint_)); }

 private:
  std::string mountPoint_;
};

enum class DiskKind { Injected, Small };

// Runs body on a disk of the kind; a small disk where the machine allows it.
void OnDisk(DiskKind kind, const std::function<void(Disk&)>& body) {
  if (kind == DiskKind::Injected) {
    TemporaryWorkingDirectory directory;
    InjectedDisk disk;
    body(disk);
    return;
  }
  const std::optional<bool> passed = RunOnSmallDisk(64, [&](const std::string& mountPoint) {
    SmallDisk disk(mountPoint);
    body(disk);
  });
  if (!passed) GTEST_SKIP() << "this machine does not let the test mount a tmpfs";
  EXPECT_TRUE(*passed) << "the case failed on the small disk (see above)";
}

std::string KindName(DiskKind kind) { return kind == DiskKind::Injected ? "Injected" : "Tmpfs"; }

void PrintTo(DiskKind kind, std::ostream* os) { *os << KindName(kind); }

// ANN's visit: a match won and the next one taken; then the disk fills up
// and she leaves. The table closes all the same, the records right in
// memory, and the failed save shown.
void VisitEndingOnAFullDisk(ProgramRun& run, Disk& disk) {
  run.Open();
  run.StartAs(2, {"annpw"});
  ASSERT_TRUE(run.tableOpen);
  run.WinMatch(true);
  disk.Fill();
  run.Leave();
  ASSERT_FALSE(run.tableOpen);
  EXPECT_EQ(run.errors, std::vector<std::string>{CannotWrite("DV.SAV", "No space left on device")});
  EXPECT_EQ(run.shown.Grid[2][2], "2:2") << "the ranking shows the results kept in memory";
}

struct EndGameCase {
  const char* name;
  bool freedFirst;           // space is freed before End Game
  bool quit;                 // the answer to the question, when End Game asks
  int annSlot;               // where DV.SAV holds ANN once the program has ended
  std::string annOnDisk;     // and her results there
  bool toldNextStart;        // the next start says she left a match unfinished
  std::string annNextStart;  // her results once it has started again
};

void PrintTo(const EndGameCase& c, std::ostream* os) { *os << c.name; }

class EndGameAfterAFailedSave : public ::testing::TestWithParam<std::tuple<EndGameCase, DiskKind>> {
};

TEST_P(EndGameAfterAFailedSave, SavesAgainOrAsksBeforeTheResultsGo) {
  const auto& c = std::get<0>(GetParam());
  const auto kind = std::get<1>(GetParam());
  OnDisk(kind, [&](Disk& disk) {
    WriteStartingFolder();
    {
      ProgramRun run(disk.Files());
      VisitEndingOnAFullDisk(run, disk);
      if (c.freedFirst) disk.Free();
      run.EndGame(c.quit);
      const std::string question =
          UnsavedResultsQuestion(CannotWrite("DV.SAV", "No space left on device")).Chinese();
      if (c.freedFirst) {
        EXPECT_EQ(run.Boxes(), std::vector<std::string>{});
      } else {
        EXPECT_EQ(run.Boxes(), std::vector<std::string>{question});
      }
      if (!c.freedFirst && !c.quit) {
        // No keeps the lobby, the results still right in memory; once
        // there is room, End Game saves them.
        EXPECT_FALSE(run.window.closed);
        EXPECT_TRUE(run.shown.Shown);
        EXPECT_EQ(run.shown.Grid[2][2], "2:2");
        disk.Free();
        run.EndGame();
      }
      EXPECT_TRUE(run.window.closed);
      EXPECT_EQ(run.errors.size(), 1u) << "only the failed save at the table's close";
    }
    disk.Free();
    EXPECT_EQ(Results(RecordsOnDisk(), c.annSlot), c.annOnDisk);
    ProgramRun again;
    again.Open();
    EXPECT_EQ(again.Boxes(), c.toldNextStart
                                 ? std::vector<std::string>{UnfinishedMatchText("ANN").Chinese()}
                                 : std::vector<std::string>{});
    EXPECT_EQ(Results(RecordsOnDisk(), 2), c.annNextStart);
    EXPECT_EQ(again.errors, std::vector<std::string>{});
    EXPECT_FALSE(fs::exists("DV.VISIT"));
  });
}

// Quitting leaves DV.SAV as the visit's start saved it (ANN in slot 10),
// and the marker as the last match start kept it: the next start closes the
// visit from it, the unfinished match a loss, as the forfeit counted it.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndGameAfterAFailedSave,
    ::testing::Combine(::testing::Values(EndGameCase{"RoomAgain", true, true, 2, "ANN 2:2", false,
                                                     "ANN 2:2"},
                                         EndGameCase{"StillFullStay", false, false, 2, "ANN 2:2",
                                                     false, "ANN 2:2"},
                                         EndGameCase{"StillFullQuit", false, true, 10, "ANN 1:1",
                                                     true, "ANN 2:2"}),
                       ::testing::Values(DiskKind::Injected, DiskKind::Small)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + KindName(std::get<1>(info.param));
    });

struct ReadOnlyCase {
  const char* name;
  // What the player does; the folder becomes read-only at readOnlyAt.
  enum When { BeforeTheFirstStart, BeforeStart, DuringTheVisit } readOnlyAt;
  std::vector<std::string> errors;  // names and reasons of the error boxes
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os) { *os << c.name; }

class ReadOnlyFolder : public ::testing::TestWithParam<std::tuple<ReadOnlyCase, DiskKind>> {};

TEST_P(ReadOnlyFolder, IsReportedAsSuchWithTheFilesPath) {
  const auto& c = std::get<0>(GetParam());
  const auto kind = std::get<1>(GetParam());
  OnDisk(kind, [&](Disk& disk) {
    if (c.readOnlyAt == ReadOnlyCase::BeforeTheFirstStart) {
      WriteMusicFiles(".");
    } else {
      WriteStartingFolder();
    }
    if (c.readOnlyAt != ReadOnlyCase::DuringTheVisit) disk.MakeReadOnly();
    const std::vector<uint8_t> before = ReadBytes("DV.SAV");

    ProgramRun run(disk.Files());
    run.Open();
    if (c.readOnlyAt != ReadOnlyCase::BeforeTheFirstStart) {
      run.StartAs(2, {"annpw"});
      if (c.readOnlyAt == ReadOnlyCase::DuringTheVisit) {
        ASSERT_TRUE(run.tableOpen);
        disk.MakeReadOnly();
        run.Leave();
        EXPECT_FALSE(run.tableOpen);
      } else {
        EXPECT_FALSE(run.tableOpen) << "no visit starts that could not be recorded";
      }
    }
    std::vector<std::string> expected;
    for (const std::string& file : c.errors)
      expected.push_back(CannotWrite(file, "the folder is read-only"));
    EXPECT_EQ(run.errors, expected);
    if (c.readOnlyAt == ReadOnlyCase::DuringTheVisit) {
      run.EndGame(false);
      EXPECT_EQ(
          run.Boxes(),
          std::vector<std::string>{
              UnsavedResultsQuestion(CannotWrite("DV.SAV", "the folder is read-only")).Chinese()});
      EXPECT_FALSE(run.window.closed);
    } else {
      EXPECT_EQ(ReadBytes("DV.SAV"), before) << "nothing written";
    }
  });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOnlyFolder,
    ::testing::Combine(
        ::testing::Values(
            ReadOnlyCase{"NoRecordsYet", ReadOnlyCase::BeforeTheFirstStart, {"DV.SAV"}},
            ReadOnlyCase{"AtStart", ReadOnlyCase::BeforeStart, {"DV.VISIT"}},
            ReadOnlyCase{"DuringTheVisit", ReadOnlyCase::DuringTheVisit, {"DV.SAV"}}),
        ::testing::Values(DiskKind::Injected, DiskKind::Small)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + KindName(std::get<1>(info.param));
    });

// How a save fails once `failing` is set. DV.SAV cannot be replaced (EIO),
// the marker can; or no thread can be made for the Start's save, which
// leaves every file untouched (as the background job reports it: its error,
// with nothing run); or memory runs out as DV.SAV is replaced.
enum class SaveFailure { None, RenameFails, NoThread, OutOfMemory };

class RecordFileStuck : public RecordFileWriter {
 public:
  ssize_t Write(int fd, const void* data, size_t size) override {
    if (failing == SaveFailure::NoThread)
      throw std::system_error(EAGAIN, std::generic_category(), "Cannot start the save");
    return RecordFileWriter::Write(fd, data, size);
  }
  int Rename(const char* from, const char* to) override {
    if (fs::path(to).filename() == "DV.SAV") {
      if (failing == SaveFailure::OutOfMemory) throw std::bad_alloc();
      if (failing == SaveFailure::RenameFails) {
        errno = EIO;
        return -1;
      }
    }
    return RecordFileWriter::Rename(from, to);
  }
  SaveFailure failing = SaveFailure::None;
};

struct StartFailure {
  const char* name;
  SaveFailure failure;
  std::string error;  // "" for DV.SAV's own error
};

void PrintTo(const StartFailure& c, std::ostream* os) { *os << c.name; }

class StartNotSaved : public ::testing::TestWithParam<StartFailure> {};

// ANN's close could not be saved; then BOB's Start cannot be saved either,
// whatever the failure. His table opens all the same, the failure is shown
// after his first move, and his match's result marks nothing. Then the
// program is killed: the marker of ANN's visit, which BOB's Start had
// replaced or never got to, is there, so that the next start still closes
// her visit.
TEST_P(StartNotSaved, KeepsTheMarkerOfTheVisitBeforeIt) {
  TemporaryWorkingDirectory directory;
  WriteStartingFolder();
  RecordFileStuck files;
  const std::string failure = "Cannot write " + InFolder("DV.SAV") + ": Input/output error";
  const std::string startFailure = GetParam().error.empty() ? failure : GetParam().error;
  {
    ProgramRun run(files);
    run.Open();
    run.StartAs(2, {"annpw"});
    run.WinMatch(true);
    files.failing = SaveFailure::RenameFails;
    run.Leave();
    files.failing = GetParam().failure;
    run.StartAs(1, {""});
    EXPECT_TRUE(run.tableOpen);
    EXPECT_EQ(run.errors, std::vector<std::string>{failure});
    run.WinMatch(true);
    EXPECT_TRUE(run.tableOpen);
    EXPECT_EQ(run.errors, (std::vector<std::string>{failure, startFailure}));
    EXPECT_TRUE(run.state.VisitStartUnsaved);
  }
  ProgramRun again;
  again.Open();
  EXPECT_EQ(again.Boxes(), std::vector<std::string>{UnfinishedMatchText("ANN").Chinese()});
  const PlayerRegistry onDisk = RecordsOnDisk();
  EXPECT_EQ(Results(onDisk, 1), "BOB 3:1");
  EXPECT_EQ(Results(onDisk, 2), "ANN 2:2");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, StartNotSaved,
    ::testing::Values(StartFailure{"DvSavNotReplaced", SaveFailure::RenameFails, ""},
                      StartFailure{"NoThreadForTheSave", SaveFailure::NoThread,
                                   "Cannot start the save: Resource temporarily unavailable"},
                      StartFailure{"OutOfMemory", SaveFailure::OutOfMemory, "std::bad_alloc"}),
    [](const auto& info) { return std::string(info.param.name); });

// BOB's Start cannot be saved, the disk being full; his visit goes on in
// memory and the save of its close keeps it, or End Game's when that fails
// too.
TEST(StartNotSavedOnAFullDisk, TheVisitIsSavedWithItsClose) {
  for (const bool closeSaved : {true, false}) {
    SCOPED_TRACE(closeSaved ? "the close saved" : "saved by End Game");
    OnDisk(DiskKind::Injected, [&](Disk& disk) {
      WriteStartingFolder();
      ProgramRun run(disk.Files());
      run.Open();
      disk.Fill();
      run.StartAs(1, {""});
      ASSERT_TRUE(run.tableOpen);
      run.WinMatch(true);
      EXPECT_EQ(run.errors,
                std::vector<std::string>{CannotWrite("DV.VISIT", "No space left on device")});
      if (closeSaved) disk.Free();
      run.Leave();
      ASSERT_FALSE(run.tableOpen);
      if (!closeSaved) {
        EXPECT_EQ(run.errors.size(), 2u) << "the close could not be saved either";
        disk.Free();
      }
      run.EndGame();
      EXPECT_TRUE(run.window.closed);
      EXPECT_EQ(Results(RecordsOnDisk(), 1), "BOB 4:2") << "a match won, one left";
      EXPECT_FALSE(fs::exists("DV.VISIT"));
    });
  }
}

}  // namespace
}  // namespace durorave
