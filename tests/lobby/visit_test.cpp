// A table visit cut short (the program killed) is closed at the next start
// as Game, Exit would have closed it, wherever the kill came, and again
// wherever a second kill strikes that closing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "lobby/lobby_texts.h"
#include "lobby/program_run.h"
#include "records/password_storage.h"
#include "records/player_registry.h"
#include "records/visit_marker.h"
#include "support/registry_fixture.h"
#include "support/temporary_directory.h"

namespace durorave {
namespace {

namespace fs = std::filesystem;

// The program killed: nothing after it runs.
struct Killed {};

enum class Call { Write, Sync, Rename, Remove };
enum class When { Before, Half, After };

// Where the program is killed: at the n-th (from 0) call of that kind on
// that file, before it, after it, or (a write) with half of it done.
struct KillPoint {
  std::string file;
  Call call;
  int nth;
  When when;
};

// DV.SAV or DV.VISIT, also for their temporary files.
std::string GameFileOf(const std::string& path) {
  const std::string name = fs::path(path).filename().string();
  for (const char* file : {"DV.SAV", "DV.VISIT"})
    if (name.rfind(file, 0) == 0) return file;
  return name;
}

std::string FileOfDescriptor(int fd) {
  std::error_code error;
  return GameFileOf(fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string());
}

// The system calls that change the game's files, with the program killed at
// the planned one: it throws Killed there and at every call after it, so that
// no clean-up the program would never have run changes a file.
class KillingFiles : public RecordFileWriter {
 public:
  explicit KillingFiles(std::optional<KillPoint> at) : at_(std::move(at)) {}

  ssize_t Write(int fd, const void* data, size_t size) override {
    if (Reached(FileOfDescriptor(fd), Call::Write, When::Half)) {
      RecordFileWriter::Write(fd, data, size / 2);
      throw Killed{};
    }
    return Around(FileOfDescriptor(fd), Call::Write,
                  [&] { return RecordFileWriter::Write(fd, data, size); });
  }
  int Sync(int fd) override {
    return Around(FileOfDescriptor(fd), Call::Sync, [&] { return RecordFileWriter::Sync(fd); });
  }
  int Rename(const char* from, const char* to) override {
    return Around(GameFileOf(to), Call::Rename, [&] { return RecordFileWriter::Rename(from, to); });
  }
  int Remove(const char* path) override {
    return Around(GameFileOf(path), Call::Remove, [&] { return RecordFileWriter::Remove(path); });
  }

  bool killed() const { return killed_; }

 private:
  // Whether this call is the planned one, planned to be cut at `when`;
  // counts the call once, at its Before.
  bool Reached(const std::string& file, Call call, When when) {
    if (killed_) throw Killed{};
    if (!at_ || at_->file != file || at_->call != call || at_->when != when) return false;
    if (seen_[{file, call}] != at_->nth) return false;
    killed_ = true;
    return true;
  }

  template <typename Do>
  auto Around(const std::string& file, Call call, Do&& action) -> decltype(action()) {
    if (Reached(file, call, When::Before)) throw Killed{};
    const bool after = Reached(file, call, When::After);
    ++seen_[{file, call}];
    auto result = action();
    if (after) throw Killed{};
    return result;
  }

  std::optional<KillPoint> at_;
  std::map<std::pair<std::string, Call>, int> seen_;
  bool killed_ = false;
};

// Runs a part of a run's life; a kill ends it there, as it ends the program.
void UntilKilled(const std::function<void()>& part) {
  try {
    part();
  } catch (const Killed&) {
  }
}

const std::string kAnnLeftAMatch = UnfinishedMatchText("ANN").Chinese();

// What the folder holds once the program has been started again and has
// opened its lobby: ANN's results, her password still hers, no marker and
// nothing unfinished left.
void ExpectFolderClosedWith(const std::string& ann) {
  const PlayerRegistry onDisk = RecordsOnDisk();
  EXPECT_EQ(fs::file_size("DV.SAV"), 520u);
  EXPECT_EQ(Results(onDisk, 1), "BOB 3:1");
  EXPECT_EQ(Results(onDisk, 2), ann);
  EXPECT_TRUE(PasswordMatches(onDisk.PlayerRecs[2].Password, "ANNPW", QuickHashing()));
  EXPECT_FALSE(PasswordMatches(onDisk.PlayerRecs[2].Password, "", QuickHashing()));
  for (int slot = 3; slot <= 10; ++slot)
    EXPECT_EQ(onDisk.PlayerRecs[slot].Name.Length, 0) << "slot " << slot;
  std::vector<std::string> expected;
  for (int track = 1; track <= 10; ++track)
    expected.push_back((track < 10 ? "0" : "") + std::to_string(track) + ".MID");
  expected.push_back("DV.SAV");
  EXPECT_EQ(DirectoryNames(), expected);
}

// ANN's visit: started with her password, one match won, the next one
// taken, then left by Game, Exit and the program ended.
void AnnsVisit(ProgramRun& run) {
  run.Open();
  run.StartAs(2, {"annpw"});
  ASSERT_TRUE(run.tableOpen);
  run.WinMatch(true);
  run.Leave();
  run.EndGame();
}

struct FirstKill {
  const char* what;
  KillPoint at;
  std::string ann;  // ANN's results once the program has started again
  bool told;        // the start says that ANN left a match unfinished
};

void PrintTo(const FirstKill& c, std::ostream* os) { *os << c.what; }

class VisitCutShort : public ::testing::TestWithParam<FirstKill> {
 protected:
  void SetUp() override { WriteStartingFolder(); }
  TemporaryWorkingDirectory directory_;
};

TEST_P(VisitCutShort, IsClosedAtTheNextStartAsLeavingWouldHaveClosedIt) {
  const FirstKill& c = GetParam();
  KillingFiles files(c.at);
  {
    ProgramRun killed(files);
    UntilKilled([&] { AnnsVisit(killed); });
    ASSERT_TRUE(files.killed()) << "the kill point was never reached";
  }
  ProgramRun again;
  again.Open();
  EXPECT_EQ(again.Boxes(),
            c.told ? std::vector<std::string>{kAnnLeftAMatch} : std::vector<std::string>{});
  EXPECT_EQ(again.shown.Grid[2][1], "ANN");
  EXPECT_EQ(again.shown.Grid[2][2], c.ann.substr(4));
  ExpectFolderClosedWith(c.ann);
  EXPECT_FALSE(again.state.Visit);
}

// The visit's files in the order the program changes them: the marker
// (DV.VISIT) before the visit's first save, again when the match is won and
// when the next one starts, DV.SAV at the forfeit, then the marker removed.
INSTANTIATE_TEST_SUITE_P(
    Kills, VisitCutShort,
    ::testing::Values(
        FirstKill{"marker not yet in place",
                  {"DV.VISIT", Call::Rename, 0, When::Before},
                  "ANN 1:1",
                  false},
        FirstKill{"marker in place, the start not saved",
                  {"DV.SAV", Call::Rename, 0, When::Before},
                  "ANN 1:1",
                  false},
        FirstKill{"start saved", {"DV.SAV", Call::Rename, 0, When::After}, "ANN 1:2", true},
        // The win is in memory only until the marker has it.
        FirstKill{"match won, not yet kept",
                  {"DV.VISIT", Call::Rename, 1, When::Before},
                  "ANN 1:2",
                  true},
        FirstKill{
            "match won and kept", {"DV.VISIT", Call::Rename, 1, When::After}, "ANN 2:1", false},
        FirstKill{
            "next match being kept", {"DV.VISIT", Call::Write, 2, When::Half}, "ANN 2:1", false},
        FirstKill{"next match kept", {"DV.VISIT", Call::Rename, 2, When::After}, "ANN 2:2", true},
        FirstKill{"forfeit half written", {"DV.SAV", Call::Write, 1, When::Half}, "ANN 2:2", true},
        FirstKill{"forfeit flushed, not renamed",
                  {"DV.SAV", Call::Sync, 1, When::After},
                  "ANN 2:2",
                  true},
        FirstKill{"forfeit saved, marker still there",
                  {"DV.SAV", Call::Rename, 1, When::After},
                  "ANN 2:2",
                  false},
        FirstKill{"marker removed", {"DV.VISIT", Call::Remove, 0, When::After}, "ANN 2:2", false}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(VisitNotCutShort, LeavesNothingToCloseAtTheNextStart) {
  TemporaryWorkingDirectory directory;
  WriteStartingFolder();
  {
    ProgramRun run;
    AnnsVisit(run);
    EXPECT_TRUE(run.window.closed);
  }
  ProgramRun again;
  again.Open();
  EXPECT_EQ(again.Boxes(), std::vector<std::string>{});
  ExpectFolderClosedWith("ANN 2:2");
}

struct SecondKill {
  const char* what;
  KillPoint at;
  bool toldAgain;  // the following start still finds the visit to close
};

void PrintTo(const SecondKill& c, std::ostream* os) { *os << c.what; }

class ClosingCutShort : public ::testing::TestWithParam<SecondKill> {
 protected:
  // ANN killed during her second match, with her win kept.
  void SetUp() override {
    WriteStartingFolder();
    KillingFiles files(KillPoint{"DV.VISIT", Call::Rename, 2, When::After});
    ProgramRun killed(files);
    UntilKilled([&] { AnnsVisit(killed); });
    ASSERT_TRUE(files.killed());
    ASSERT_TRUE(ReadVisitMarker());
  }
  TemporaryWorkingDirectory directory_;
};

TEST_P(ClosingCutShort, LosesNothingWhereverASecondKillStrikes) {
  const SecondKill& c = GetParam();
  // Killed twice at the same point of the closing: it stays repeatable.
  for (int kill = 0; kill < 2; ++kill) {
    KillingFiles files(c.at);
    ProgramRun killed(files);
    UntilKilled([&] { killed.Open(); });
    if (kill == 0) {
      ASSERT_TRUE(files.killed());
    }
    // Said before the closing is saved, so never lost to a kill.
    EXPECT_EQ(killed.Boxes(), kill == 0 || c.toldAgain ? std::vector<std::string>{kAnnLeftAMatch}
                                                       : std::vector<std::string>{})
        << "kill " << kill;
  }
  ProgramRun again;
  again.Open();
  EXPECT_EQ(again.Boxes(),
            c.toldAgain ? std::vector<std::string>{kAnnLeftAMatch} : std::vector<std::string>{});
  ExpectFolderClosedWith("ANN 2:2");
}

// The closing's own steps: DV.SAV saved whole, then the marker removed.
INSTANTIATE_TEST_SUITE_P(
    Kills, ClosingCutShort,
    ::testing::Values(
        SecondKill{"save begun", {"DV.SAV", Call::Write, 0, When::Before}, true},
        SecondKill{"half written", {"DV.SAV", Call::Write, 0, When::Half}, true},
        SecondKill{"written, not flushed", {"DV.SAV", Call::Write, 0, When::After}, true},
        SecondKill{"flushed, not renamed", {"DV.SAV", Call::Sync, 0, When::After}, true},
        SecondKill{"renamed over DV.SAV", {"DV.SAV", Call::Rename, 0, When::After}, false},
        SecondKill{"marker being removed", {"DV.VISIT", Call::Remove, 0, When::Before}, false},
        SecondKill{"marker removed", {"DV.VISIT", Call::Remove, 0, When::After}, false}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
}  // namespace durorave
