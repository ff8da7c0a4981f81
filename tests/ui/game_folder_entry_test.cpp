// The program's start in its game folder: a folder it cannot make or enter,
// another copy already playing there, a lock a killed copy left, a
// read-only folder.
#include "ui/game_folder_entry.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/temporary_directory.h"

namespace durorave {
namespace {

namespace fs = std::filesystem;

// Boxes recorded instead of shown.
class RecordedBoxes : public WindowEffects {
 public:
  void ShowMessage(QWidget* /*over*/, MessageKind kind, const std::string& text) override {
    boxes.push_back({kind, text});
  }
  std::vector<std::pair<MessageKind, std::string>> boxes;
};

// Every name in a folder with its contents and time, to see that nothing changed.
std::map<std::string, std::pair<std::string, fs::file_time_type>> Snapshot(const fs::path& folder) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = {
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
        fs::last_write_time(entry.path())};
  }
  return files;
}

// The process id a lock file names, or 0.
qint64 LockOwner(const fs::path& lock) {
  std::ifstream in(lock);
  qint64 pid = 0;
  in >> pid;
  return pid;
}

// A process that has ended and been reaped: its id names no process now.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

class GameFolderEntryTest : public ::testing::Test {
 protected:
  // Runs the program's start on the given folder (--dir), or without one,
  // with DURORAVE_HOME set to home.
  GameFolderEntry Enter(const std::optional<std::string>& given,
                        const std::string& home = std::string()) {
    return EnterGameFolder(given, boxes_, [home](const char* name) -> std::optional<std::string> {
      if (std::string(name) == "DURORAVE_HOME") return home;
      return std::nullopt;
    });
  }

  TemporaryWorkingDirectory directory_;  // also puts the working directory back
  const fs::path folder_ = directory_.path() / "game";
  RecordedBoxes boxes_;
};

TEST_F(GameFolderEntryTest, MakesEntersAndLocksTheGameFolderForAsLongAsItPlays) {
  {
    const GameFolderEntry entry = Enter(std::nullopt, folder_.string());
    EXPECT_FALSE(entry.exitStatus);
    EXPECT_TRUE(boxes_.boxes.empty());
    EXPECT_EQ(fs::current_path(), folder_);
    ASSERT_TRUE(entry.lock && entry.lock->isLocked());
    EXPECT_EQ(LockOwner(folder_ / kGameLockName), QCoreApplication::applicationPid());
  }
  EXPECT_FALSE(fs::exists(folder_ / kGameLockName)) << "the lock goes with the program";
}

TEST_F(GameFolderEntryTest, AFolderThatCannotBeMadeIsShownWithItsPath) {
  WriteBytes(directory_.path() / "file", {1});
  const fs::path below = directory_.path() / "file" / "durorave";
  const GameFolderEntry entry = Enter(std::nullopt, below.string());
  EXPECT_EQ(entry.exitStatus, 1);
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].first, MessageKind::Error);
  EXPECT_EQ(boxes_.boxes[0].second,
            "Cannot make the game folder " + below.string() + ": Not a directory");
}

TEST_F(GameFolderEntryTest, AFolderThatCannotBeEnteredIsShownWithItsPath) {
  const fs::path missing = directory_.path() / "missing";
  const GameFolderEntry entry = Enter(missing.string());
  EXPECT_EQ(entry.exitStatus, 1);
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].first, MessageKind::Error);
  EXPECT_EQ(boxes_.boxes[0].second,
            "Cannot enter the game folder " + missing.string() + ": No such file or directory");
  EXPECT_FALSE(fs::exists(missing)) << "a folder given is used as it is, never made";
}

TEST_F(GameFolderEntryTest, ASecondCopySaysSoAndTouchesNoFile) {
  const GameFolderEntry first = Enter(std::nullopt, folder_.string());
  ASSERT_FALSE(first.exitStatus);
  WriteBytes(folder_ / "DV.SAV", std::vector<uint8_t>(520, 7));
  const auto before = Snapshot(folder_);

  const GameFolderEntry second = Enter(std::nullopt, folder_.string());
  EXPECT_EQ(second.exitStatus, 0);
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].first, MessageKind::Information);
  EXPECT_EQ(boxes_.boxes[0].second, AlreadyRunningText(folder_));
  EXPECT_EQ(Snapshot(folder_), before);
  EXPECT_TRUE(first.lock->isLocked());
}

// A lock file the copy that made it no longer holds.
struct LeftLock {
  const char* what;
  std::function<std::string()> contents;
};

void PrintTo(const LeftLock& c, std::ostream* os) { *os << c.what; }

class LeftLockTest : public GameFolderEntryTest, public ::testing::WithParamInterface<LeftLock> {};

TEST_P(LeftLockTest, IsTakenOverAtOnce) {
  fs::create_directory(folder_);
  std::ofstream(folder_ / kGameLockName) << GetParam().contents();
  const GameFolderEntry entry = Enter(folder_.string());
  EXPECT_FALSE(entry.exitStatus);
  EXPECT_TRUE(boxes_.boxes.empty());
  ASSERT_TRUE(entry.lock && entry.lock->isLocked());
  EXPECT_EQ(LockOwner(folder_ / kGameLockName), QCoreApplication::applicationPid());
}

INSTANTIATE_TEST_SUITE_P(
    Locks, LeftLockTest,
    ::testing::Values(LeftLock{"KilledCopy",
                               [] { return std::to_string(EndedProcess()) + "\ndurorave\n\n"; }},
                      // The copy died between making the file and writing its id into it.
                      LeftLock{"NamingNoCopy", [] { return std::string(); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(GameFolderEntryTest, AReadOnlyFolderIsPlayedInWithoutALock) {
  fs::create_directory(folder_);
  fs::permissions(folder_,
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const GameFolderEntry entry = Enter(folder_.string());
  EXPECT_FALSE(entry.exitStatus);
  EXPECT_TRUE(boxes_.boxes.empty()) << "each failed save says why";
  EXPECT_FALSE(entry.lock);
  EXPECT_EQ(fs::current_path(), folder_);
  EXPECT_TRUE(fs::is_empty(folder_));
}

}  // namespace
}  // namespace durorave
