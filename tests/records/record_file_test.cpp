#include "records/record_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/platform_error.h"
#include "records/player_registry.h"
#include "support/temporary_directory.h"

namespace durorave {
namespace {

namespace fs = std::filesystem;

// Bytes of every kind in every field: Spare, padding, the bytes past each
// string's length and the real. Only the two length bytes of each record are
// kept valid (5 and 9), so that the file reads back unchanged.
std::vector<uint8_t> PatternFile(size_t size) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
  for (size_t record = 0; record * 52 < size; ++record) {
    bytes[record * 52] = 5;
    if (record * 52 + 34 < size) bytes[record * 52 + 34] = 9;
  }
  return bytes;
}

// A registry whose every slot is recognisable, to see which ones a read replaced.
PlayerRegistry Marked() {
  PlayerRegistry registry;
  for (int slot = 1; slot <= 10; ++slot) {
    registry.PlayerRecs[slot].Name.Assign("OLD" + std::to_string(slot));
    registry.PlayerRecs[slot].Win = 100 + slot;
  }
  return registry;
}

class RecordFile : public ::testing::Test {
 protected:
  TemporaryWorkingDirectory directory_;
  PlayerRegistry registry_;
};

TEST_F(RecordFile, MissingFileIsCreatedAsTenEmptySlots) {
  ReadRecordFile(registry_);
  EXPECT_EQ(ReadBytes("DV.SAV"), std::vector<uint8_t>(520, 0));
  for (const RankingRow& row : DisplayRec(registry_)) {
    EXPECT_EQ(row.Name, "");
    EXPECT_EQ(row.Results, "0:0");
  }
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"DV.SAV"});
}

TEST_F(RecordFile, ReadAndWrittenBackUnchangedToTheByte) {
  const std::vector<uint8_t> file = PatternFile(520);
  WriteBytes("DV.SAV", file);
  ReadRecordFile(registry_);
  EXPECT_EQ(0, std::memcmp(&registry_.PlayerRecs[1], file.data(), 520));
  WriteRec(registry_);
  EXPECT_EQ(ReadBytes("DV.SAV"), file);
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"DV.SAV"});
}

TEST_F(RecordFile, LongerFileIsReadAsTenRecordsAndWrittenBackAs520Bytes) {
  const std::vector<uint8_t> file = PatternFile(600);
  WriteBytes("DV.SAV", file);
  ReadRecordFile(registry_);
  WriteRec(registry_);
  EXPECT_EQ(ReadBytes("DV.SAV"), std::vector<uint8_t>(file.begin(), file.begin() + 520));
}

class ShortRecordFile : public RecordFile, public ::testing::WithParamInterface<size_t> {};

TEST_P(ShortRecordFile, KeepsTheWholeRecordsReadAndFails) {
  const size_t size = GetParam();
  const std::vector<uint8_t> file = PatternFile(size);
  WriteBytes("DV.SAV", file);
  registry_ = Marked();
  EXPECT_THROW(ReadRecordFile(registry_), PlatformError);

  const size_t whole = size / 52;
  for (size_t slot = 1; slot <= 10; ++slot) {
    const PlayerRecord& rec = registry_.PlayerRecs[slot];
    if (slot <= whole)
      EXPECT_EQ(0, std::memcmp(&rec, file.data() + (slot - 1) * 52, 52)) << "slot " << slot;
    else
      EXPECT_EQ(rec.Win, static_cast<int32_t>(100 + slot)) << "slot " << slot;
  }
  EXPECT_EQ(ReadBytes("DV.SAV"), file) << "a short file is not repaired on reading";
  WriteRec(registry_);
  EXPECT_EQ(ReadBytes("DV.SAV").size(), 520u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShortRecordFile, ::testing::Values(0, 51, 52, 182, 519));

// An existing DV.SAV that cannot be read as a file: a directory, or a pipe
// that would block an ordinary open.
enum class Unreadable { Directory, Pipe };

void PrintTo(Unreadable kind, std::ostream* os) {
  *os << (kind == Unreadable::Directory ? "directory" : "pipe");
}

class UnreadableRecordFile : public RecordFile, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableRecordFile, IsLeftAloneWhileSlotsOneToNineStartEmpty) {
  if (GetParam() == Unreadable::Directory) {
    fs::create_directory("DV.SAV");
    WriteBytes("DV.SAV/keep", {1, 2, 3});
  } else {
    ASSERT_EQ(mkfifo("DV.SAV", 0644), 0);
  }
  registry_ = Marked();
  const PlayerRecord slot10 = registry_.PlayerRecs[10];

  EXPECT_THROW(ReadRecordFile(registry_), PlatformError);
  for (int slot = 1; slot <= 9; ++slot) EXPECT_EQ(registry_.PlayerRecs[slot].Name.Length, 0);
  EXPECT_EQ(0, std::memcmp(&registry_.PlayerRecs[10], &slot10, sizeof slot10));

  EXPECT_THROW(WriteRec(registry_), PlatformError);
  if (GetParam() == Unreadable::Directory) {
    EXPECT_EQ(ReadBytes("DV.SAV/keep"), (std::vector<uint8_t>{1, 2, 3}));
  } else {
    EXPECT_TRUE(fs::is_fifo("DV.SAV"));
  }
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"DV.SAV"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableRecordFile,
                         ::testing::Values(Unreadable::Directory, Unreadable::Pipe));

TEST_F(RecordFile, ReadOnlyFileIsReadButNeverReplaced) {
  const std::vector<uint8_t> file = PatternFile(520);
  WriteBytes("DV.SAV", file);
  fs::permissions("DV.SAV", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  struct stat before {};
  ASSERT_EQ(stat("DV.SAV", &before), 0);

  ReadRecordFile(registry_);
  EXPECT_EQ(0, std::memcmp(&registry_.PlayerRecs[1], file.data(), 520));
  registry_.PlayerRecs[1].Win += 1;
  try {
    WriteRec(registry_);
    ADD_FAILURE() << "a read-only record file was written";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.what(), "Cannot write " + (fs::current_path() / "DV.SAV").string() +
                                ": the file is read-only");
  }

  struct stat after {};
  ASSERT_EQ(stat("DV.SAV", &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(ReadBytes("DV.SAV"), file);
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"DV.SAV"});
}

TEST_F(RecordFile, ReplacementKeepsTheFilesPermissions) {
  WriteBytes("DV.SAV", PatternFile(520));
  fs::permissions("DV.SAV", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ReadRecordFile(registry_);
  WriteRec(registry_);
  EXPECT_EQ(fs::status("DV.SAV").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Where a save breaks down.
enum class Failure { WriteHalfThenDiskFull, WriteNothing, Sync, Rename };

void PrintTo(Failure failure, std::ostream* os) {
  const char* names[] = {"write half then disk full", "write nothing", "sync", "rename"};
  *os << names[static_cast<int>(failure)];
}

class FailingWriter : public RecordFileWriter {
 public:
  explicit FailingWriter(Failure failure) : failure_(failure) {}
  ssize_t Write(int fd, const void* data, size_t size) override {
    if (failure_ == Failure::WriteNothing) return 0;
    if (failure_ == Failure::WriteHalfThenDiskFull) {
      if (!wroteHalf_) {
        wroteHalf_ = true;
        return ::write(fd, data, size / 2);
      }
      errno = ENOSPC;
      return -1;
    }
    return RecordFileWriter::Write(fd, data, size);
  }
  int Sync(int fd) override {
    if (failure_ != Failure::Sync) return RecordFileWriter::Sync(fd);
    errno = EIO;
    return -1;
  }
  int Rename(const char* from, const char* to) override {
    if (failure_ != Failure::Rename) return RecordFileWriter::Rename(from, to);
    errno = EXDEV;
    return -1;
  }

 private:
  Failure failure_;
  bool wroteHalf_ = false;
};

class FailedSave : public RecordFile, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailedSave, LeavesThePreviousFileWholeAndNoTemporaryFile) {
  const std::vector<uint8_t> file = PatternFile(520);
  WriteBytes("DV.SAV", file);
  ReadRecordFile(registry_);
  registry_.PlayerRecs[2].Loss += 7;

  FailingWriter writer(GetParam());
  EXPECT_THROW(WriteRec(registry_, writer), PlatformError);
  EXPECT_EQ(ReadBytes("DV.SAV"), file);
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"DV.SAV"});
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedSave,
                         ::testing::Values(Failure::WriteHalfThenDiskFull, Failure::WriteNothing,
                                           Failure::Sync, Failure::Rename));

// What lies beside DV.SAV when the records are opened, and whether the open
// removes it as the temporary file of a save that never finished.
struct LeftoverCase {
  const char* name;
  enum Kind { File, Directory, Symlink, Fifo, LockedFile } kind;
  bool removed;
};

void PrintTo(const LeftoverCase& c, std::ostream* os) {
  const char* kinds[] = {"file", "directory", "symlink", "fifo", "locked file"};
  *os << c.name << " (" << kinds[c.kind] << ")";
}

class Leftover : public RecordFile, public ::testing::WithParamInterface<LeftoverCase> {};

TEST_P(Leftover, IsRemovedOnlyWhenItIsAnUnfinishedSavesTemporaryFile) {
  const LeftoverCase& c = GetParam();
  const std::vector<uint8_t> records = PatternFile(520);
  WriteBytes("DV.SAV", records);
  WriteBytes("kept", {7, 7, 7});
  int locker = -1;
  switch (c.kind) {
    case LeftoverCase::File:
      WriteBytes(c.name, PatternFile(300));
      break;
    case LeftoverCase::Directory:
      fs::create_directory(c.name);
      break;
    case LeftoverCase::Symlink:
      fs::create_symlink("kept", c.name);
      break;
    case LeftoverCase::Fifo:
      ASSERT_EQ(mkfifo(c.name, 0644), 0);
      break;
    case LeftoverCase::LockedFile:
      // A save running in another game holds the lock on its temporary file.
      WriteBytes(c.name, PatternFile(300));
      locker = open(c.name, O_RDONLY | O_CLOEXEC);
      ASSERT_EQ(flock(locker, LOCK_EX), 0);
      break;
  }

  ReadRecordFile(registry_);
  if (locker >= 0) close(locker);

  EXPECT_EQ(fs::exists(fs::symlink_status(c.name)), !c.removed);
  EXPECT_EQ(ReadBytes("DV.SAV"), records);
  EXPECT_EQ(0, std::memcmp(&registry_.PlayerRecs[1], records.data(), 520));
  EXPECT_EQ(ReadBytes("kept"), (std::vector<uint8_t>{7, 7, 7}));
}

INSTANTIATE_TEST_SUITE_P(
    Names, Leftover,
    ::testing::Values(LeftoverCase{"DV.SAV.a1B2c3", LeftoverCase::File, true},
                      LeftoverCase{"DV.SAV.ZZZZZZ", LeftoverCase::File, true},
                      LeftoverCase{"DV.SAV.000000", LeftoverCase::File, true},
                      LeftoverCase{"DV.SAV.a1B2c", LeftoverCase::File, false},
                      LeftoverCase{"DV.SAV.a1B2c3d", LeftoverCase::File, false},
                      LeftoverCase{"DV.SAV.a1B-c3", LeftoverCase::File, false},
                      LeftoverCase{"DV.SAV.a1B.c3", LeftoverCase::File, false},
                      LeftoverCase{"DV.SAV_a1B2c3", LeftoverCase::File, false},
                      LeftoverCase{"dv.sav.a1B2c3", LeftoverCase::File, false},
                      LeftoverCase{"XDV.SAV.a1B2c", LeftoverCase::File, false},
                      LeftoverCase{"DV.SAVEa1B2c3", LeftoverCase::File, false},
                      LeftoverCase{"DV.SAV.a1B2c3", LeftoverCase::Directory, false},
                      LeftoverCase{"DV.SAV.a1B2c3", LeftoverCase::Symlink, false},
                      LeftoverCase{"DV.SAV.a1B2c3", LeftoverCase::Fifo, false},
                      LeftoverCase{"DV.SAV.a1B2c3", LeftoverCase::LockedFile, false}));

TEST_F(RecordFile, UnfinishedSavesAreRemovedAlsoWhenTheRecordsAreMissing) {
  WriteBytes("DV.SAV.q9W8e7", PatternFile(100));
  WriteBytes("DV.SAV.r5T4y3", PatternFile(520));
  ReadRecordFile(registry_);
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"DV.SAV"});
  EXPECT_EQ(ReadBytes("DV.SAV"), std::vector<uint8_t>(520, 0));
}

TEST_F(RecordFile, SaveReleasesTheLockOnWhatBecomesTheRecordFile) {
  WriteRec(registry_);
  const int fd = open("DV.SAV", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  close(fd);
}

TEST_F(RecordFile, CorruptFileLoadsAsBadInput) {
  std::vector<uint8_t> file(520, 0);
  uint8_t* rec = file.data();
  rec[0] = 200;  // name length
  for (int i = 1; i < 16; ++i) rec[i] = 'A' + i;
  rec[34] = 200;                                              // password length
  const std::vector<uint8_t> badBig5 = {3, 0xFF, 'X', 0xA4};  // not a code; a lone lead byte
  std::copy(badBig5.begin(), badBig5.end(), file.begin() + 52);
  // Extreme exponents with every fraction bit set, both signs; exponent 0 with garbage.
  const std::vector<std::array<uint8_t, 6>> reals = {{255, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                                     {255, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
                                                     {1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                                     {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
  for (size_t i = 0; i < reals.size(); ++i)
    std::copy(reals[i].begin(), reals[i].end(), file.begin() + 52 * (2 + i) + 28);
  WriteBytes("DV.SAV", file);

  ASSERT_NO_THROW(ReadRecordFile(registry_));
  EXPECT_EQ(registry_.PlayerRecs[1].Name.Length, 15);
  EXPECT_EQ(registry_.PlayerRecs[1].Password.Length, 15);
  EXPECT_EQ(registry_.PlayerRecs[1].Name.Bytes(), "BCDEFGHIJKLMNOP");
  for (int slot = 1; slot <= 10; ++slot)
    EXPECT_TRUE(std::isfinite(registry_.PlayerRecs[slot].WinRate.Value()));

  const Ranking rows = DisplayRec(registry_);
  EXPECT_EQ(rows[1].Name, "\xEF\xBF\xBDX\xEF\xBF\xBD");
  SortRec(registry_);
  EXPECT_EQ(registry_.PlayerRecs[1].WinRate.Value(), Real48::FromBytes(reals[1]).Value());
  EXPECT_EQ(registry_.PlayerRecs[10].WinRate.Value(), Real48::FromBytes(reals[0]).Value());
  ASSERT_NO_THROW(RecordViewRanking(registry_));

  // What is written back is a sound file: the lengths read as 15 stay 15.
  WriteRec(registry_);
  PlayerRegistry again;
  ReadRecordFile(again);
  EXPECT_EQ(0, std::memcmp(&again.PlayerRecs[1], &registry_.PlayerRecs[1], 520));
}

}  // namespace
}  // namespace durorave
