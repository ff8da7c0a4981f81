#include "platform/game_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>

#include "platform/platform_error.h"
#include "support/temporary_directory.h"

namespace durorave {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct FolderCase {
  const char* name;
  std::map<std::string, std::string> environment;
  const char* folder;
};
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class GameFolderPathTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(GameFolderPathTest, FollowsTheOverrideThenTheXdgDataHome) {
  const auto& environment = GetParam().environment;
  const fs::path folder = GameFolderPath([&](const char* name) -> std::optional<std::string> {
    const auto it = environment.find(name);
    if (it == environment.end()) return std::nullopt;
    return it->second;
  });
  EXPECT_EQ(folder, fs::path(GetParam().folder));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, GameFolderPathTest,
    ::testing::Values(
        FolderCase{"HomeOnly", {{"HOME", "/home/ann"}}, "/home/ann/.local/share/durorave"},
        FolderCase{"XdgDataHome",
                   {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data/ann"}},
                   "/data/ann/durorave"},
        FolderCase{"EmptyXdgDataHome",
                   {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", ""}},
                   "/home/ann/.local/share/durorave"},
        FolderCase{"RelativeXdgDataHomeIsIgnored",
                   {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "data"}},
                   "/home/ann/.local/share/durorave"},
        FolderCase{"DuroraveHomeFirst",
                   {{"HOME", "/home/ann"},
                    {"XDG_DATA_HOME", "/data/ann"},
                    {"DURORAVE_HOME", "/games/durorave"}},
                   "/games/durorave"},
        FolderCase{"EmptyDuroraveHome",
                   {{"HOME", "/home/ann"}, {"DURORAVE_HOME", ""}},
                   "/home/ann/.local/share/durorave"}),
    [](const auto& info) { return std::string(info.param.name); });

void Touch(const fs::path& file, const std::string& content = "MThd") {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

std::string Read(const fs::path& file) {
  const std::vector<uint8_t> bytes = ReadBytes(file);
  return {bytes.begin(), bytes.end()};
}

class InstalledTunes : public ::testing::Test {
 protected:
  TemporaryDirectory dir_;
};

TEST_F(InstalledTunes, AreFoundBesideTheInstalledOrTheBuiltProgram) {
  const fs::path prefix = dir_.path() / "usr";
  const fs::path build = dir_.path() / "build";
  EXPECT_EQ(InstalledTuneFolder(prefix / "bin" / "durorave"), fs::path());

  Touch(build / "music" / "01.MID");
  EXPECT_EQ(InstalledTuneFolder(build / "durorave"), build / "music");

  Touch(prefix / "share" / "durorave" / "01.MID");
  EXPECT_EQ(InstalledTuneFolder(prefix / "bin" / "durorave"), prefix / "share" / "durorave");
  // With both, the installed tunes win.
  Touch(prefix / "bin" / "music" / "01.MID");
  EXPECT_EQ(InstalledTuneFolder(prefix / "bin" / "durorave"), prefix / "share" / "durorave");
}

TEST_F(InstalledTunes, TheRunningProgramIsThisTest) {
  const fs::path executable = ExecutablePath();
  EXPECT_TRUE(fs::is_regular_file(executable));
  EXPECT_EQ(executable.filename(), "durorave_logic_tests");
}

class PrepareFolder : public ::testing::Test {
 protected:
  fs::path Installed(int track) const {
    return tunes_ / (std::string(track < 10 ? "0" : "") + std::to_string(track) + ".MID");
  }
  fs::path InFolder(int track) const { return folder_ / Installed(track).filename(); }

  void SetUp() override {
    for (int track = 1; track <= 10; ++track)
      Touch(Installed(track), "tune " + std::to_string(track));
  }

  TemporaryDirectory dir_;
  const fs::path tunes_ = dir_.path() / "share" / "durorave";
  const fs::path folder_ = dir_.path() / "home" / ".local" / "share" / "durorave";
};

TEST_F(PrepareFolder, MakesTheFolderAndCopiesTheTenTunes) {
  EXPECT_EQ(PrepareGameFolder(folder_, tunes_), folder_);
  for (int track = 1; track <= 10; ++track) {
    EXPECT_EQ(Read(InFolder(track)), "tune " + std::to_string(track));
    EXPECT_EQ(fs::last_write_time(InFolder(track)), fs::last_write_time(Installed(track)));
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 10);
}

TEST_F(PrepareFolder, ReplacesOnlyOlderTunesAndNeverTheRecordFile) {
  Touch(folder_ / "DV.SAV", "records");
  const auto saved = fs::last_write_time(folder_ / "DV.SAV") - 1h;
  fs::last_write_time(folder_ / "DV.SAV", saved);
  // Tune 3 is an older copy, tune 4 one the player put there later.
  Touch(InFolder(3), "old");
  fs::last_write_time(InFolder(3), fs::last_write_time(Installed(3)) - 1h);
  Touch(InFolder(4), "mine");
  fs::last_write_time(InFolder(4), fs::last_write_time(Installed(4)) + 1h);

  PrepareGameFolder(folder_, tunes_);
  EXPECT_EQ(Read(InFolder(3)), "tune 3");
  EXPECT_EQ(Read(InFolder(4)), "mine");
  EXPECT_EQ(Read(folder_ / "DV.SAV"), "records");
  EXPECT_EQ(fs::last_write_time(folder_ / "DV.SAV"), saved);

  // A second start changes nothing.
  const auto copied = fs::last_write_time(InFolder(3));
  PrepareGameFolder(folder_, tunes_);
  EXPECT_EQ(fs::last_write_time(InFolder(3)), copied);
  EXPECT_FALSE(fs::exists(folder_ / "03.MID.part"));
}

TEST_F(PrepareFolder, SkipsTunesThatAreNotInstalledAndWorksWithoutAny) {
  fs::remove(Installed(7));
  PrepareGameFolder(folder_, tunes_);
  EXPECT_FALSE(fs::exists(InFolder(7)));
  EXPECT_TRUE(fs::exists(InFolder(8)));

  const fs::path other = dir_.path() / "other";
  EXPECT_EQ(PrepareGameFolder(other, fs::path()), other);
  EXPECT_TRUE(fs::is_directory(other));
}

TEST_F(PrepareFolder, AFolderThatCannotBeMadeOrFilledIsAPlatformError) {
  Touch(dir_.path() / "file");
  EXPECT_THROW(PrepareGameFolder(dir_.path() / "file", tunes_), PlatformError);
  EXPECT_THROW(PrepareGameFolder(dir_.path() / "file" / "below", tunes_), PlatformError);
  // A folder where a tune should go cannot be replaced by the tune.
  fs::create_directories(InFolder(5) / "inside");
  fs::last_write_time(InFolder(5), fs::last_write_time(Installed(5)) - 1h);
  EXPECT_THROW(PrepareGameFolder(folder_, tunes_), PlatformError);
}

}  // namespace
}  // namespace durorave
