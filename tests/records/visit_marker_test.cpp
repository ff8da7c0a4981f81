/*
 * Tests the table visit marker, a fixed-length file that WriteVisitMarker writes, ReadVisitMarker
 * reads back and RemoveVisitMarker deletes. Each test runs in its own temporary working directory,
 * so the directory listing shows exactly what the marker code left behind. A parameterized group
 * puts damaged files, and a folder, in the marker's place. It expects a PlatformError that names
 * the full path, and it expects the file to be left as it was. A second group closes a visit whose
 * marker still matches the registry and checks ANN's results, her rate and the slot order against
 * BOB.
 */
#include "records/visit_marker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/platform_error.h"
#include "records/password_storage.h"
#include "records/player_registry.h"
#include "support/registry_fixture.h"
#include "support/temporary_directory.h"

namespace durorave {
namespace {

namespace fs = std::filesystem;

// ANN's visit started from BOB 3:1, ANN 1:1 (password ANNPW): her row
// emptied, she in slot 10.
PlayerRegistry VisitStart() {
  PlayerRegistry registry;
  // BOB's rate of 3.004 is the mark that ANN's rate is ranked against in the closing cases below.
  SetPlayer(registry, 1, "BOB", 3, 1, 3.004L);
  SetPlayer(registry, 10, "ANN", 1, 1, 1.002L);
  SetRawBytes(registry.PlayerRecs[10].Password, Encode("ANNPW"));
  return registry;
}

TEST(VisitMarkerFile, HoldsWhatWasWrittenAndNothingElse) {
  TemporaryWorkingDirectory directory;
  EXPECT_FALSE(ReadVisitMarker()) << "no file, no visit";

  VisitMarker marker = MarkerForVisit(VisitStart());
  // Changing fields after MarkerForVisit makes the round trip prove that the file carries the
  // marker's own values.
  marker.Player.Win = 2;
  marker.MatchRunning = false;
  WriteVisitMarker(marker);
  // Every marker has the same length, kVisitMarkerBytes, and the "short" and "long" cases below
  // rely on that exact size.
  EXPECT_EQ(fs::file_size(kVisitMarkerName), kVisitMarkerBytes);
  EXPECT_EQ(ReadVisitMarker(), marker);
  // Writing leaves only the marker itself behind, with no extra file beside it.
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{kVisitMarkerName});

  RemoveVisitMarker();
  EXPECT_FALSE(ReadVisitMarker());
  EXPECT_NO_THROW(RemoveVisitMarker()) << "a marker already gone is no failure";
}

TEST(VisitMarkerFile, UnfinishedSavesOfItAreRemovedWhenItIsRead) {
  TemporaryWorkingDirectory directory;
  WriteVisitMarker(MarkerForVisit(VisitStart()));
  // A file named after the marker with a suffix counts as an unfinished save of it, and
  // ReadVisitMarker deletes it.
  WriteBytes("DV.VISIT.a1B2c3", {1, 2, 3});
  WriteBytes("DV.SAV.q9W8e7", {1, 2, 3});  // DV.SAV's own, removed when the records are read
  ASSERT_TRUE(ReadVisitMarker());
  EXPECT_EQ(DirectoryNames(), (std::vector<std::string>{"DV.SAV.q9W8e7", "DV.VISIT"}));
}

// One malformed marker: a label for the test name, the step that puts it on disk, and the reason
// expected after the path in the error text.
struct BadMarker {
  const char* what;
  std::function<void()> make;
  std::string why;
};

// This makes gtest print a failing case by its label rather than as raw bytes.
void PrintTo(const BadMarker& c, std::ostream* os) { *os << c.what; }

// A valid marker copied into a vector, so that single bytes can be changed, dropped or added.
std::vector<uint8_t> GoodBytes() {
  const auto bytes = VisitMarkerBytes(MarkerForVisit(VisitStart()));
  return {bytes.begin(), bytes.end()};
}

class UnreadableVisitMarker : public ::testing::TestWithParam<BadMarker> {
 protected:
  // A fresh, empty working directory for each parameter, created before make() runs.
  TemporaryWorkingDirectory directory_;
};

TEST_P(UnreadableVisitMarker, IsNamedWithItsFolderAndLeftAsItIs) {
  GetParam().make();
  const bool folder = fs::is_directory(kVisitMarkerName);
  // A folder has no bytes to compare. For a file, the bytes are kept to show that a failed read
  // neither rewrites nor truncates it.
  const std::vector<uint8_t> before = folder ? std::vector<uint8_t>{} : ReadBytes(kVisitMarkerName);
  try {
    ReadVisitMarker();
    ADD_FAILURE() << "read as a marker";
  } catch (const PlatformError& error) {
    // The message has the form "Cannot read <absolute path>: <why>", so the expected path is built
    // from current_path and not from the bare name.
    EXPECT_EQ(error.what(), "Cannot read " + (fs::current_path() / kVisitMarkerName).string() +
                                ": " + GetParam().why);
  }
  if (!folder) {
    EXPECT_EQ(ReadBytes(kVisitMarkerName), before);
  }
  EXPECT_TRUE(fs::exists(kVisitMarkerName));
}

// Every malformed file gives this one reason, whatever the damage.
const std::string kNoMarker = "not a table visit marker of this game";

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableVisitMarker,
    ::testing::Values(BadMarker{"empty", [] { WriteBytes(kVisitMarkerName, {}); }, kNoMarker},
                      BadMarker{"one byte short",
                                [] {
                                  auto bytes = GoodBytes();
                                  bytes.pop_back();
                                  WriteBytes(kVisitMarkerName, bytes);
                                },
                                kNoMarker},
                      BadMarker{"one byte long",
                                [] {
                                  auto bytes = GoodBytes();
                                  bytes.push_back(0);
                                  WriteBytes(kVisitMarkerName, bytes);
                                },
                                kNoMarker},
                      BadMarker{"another header",
                                [] {
                                  auto bytes = GoodBytes();
                                  // Overwriting byte 7 with 2 alters the header, and that alone is
                                  // enough for the file to be refused.
                                  bytes[7] = 2;
                                  WriteBytes(kVisitMarkerName, bytes);
                                },
                                kNoMarker},
                      BadMarker{"running flag 2",
                                [] {
                                  auto bytes = GoodBytes();
                                  // The last byte is the running flag. A value of 2 there is
                                  // refused even though the length is right.
                                  bytes.back() = 2;
                                  WriteBytes(kVisitMarkerName, bytes);
                                },
                                kNoMarker},
                      BadMarker{"a folder", [] { fs::create_directory(kVisitMarkerName); },
                                "Is a directory"}),
    [](const auto& info) {
      // gtest parameter names allow only letters, digits and underscores, so spaces in the label
      // become underscores.
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

struct Closing {
  const char* what;
  int32_t wins, losses;  // kept in the marker
  bool running;
  std::vector<std::string> slots;  // names of slots 1..3 afterwards
  // The expected string has the form "win:loss rate", with the rate cut to its first five
  // characters.
  std::string ann;                 // ANN's results and rate afterwards
};

void PrintTo(const Closing& c, std::ostream* os) { *os << c.what; }

class ClosingAVisitCutShort : public ::testing::TestWithParam<Closing> {};

TEST_P(ClosingAVisitCutShort, CountsAnUnfinishedMatchAsLostAndRanksAsLeavingDoes) {
  const Closing& c = GetParam();
  PlayerRegistry registry = VisitStart();
  VisitMarker marker = MarkerForVisit(registry);
  marker.Player.Win = c.wins;
  marker.Player.Loss = c.losses;
  marker.MatchRunning = c.running;
  // Closing needs a marker that still matches the registry, so this precondition is checked first.
  ASSERT_TRUE(IsCutShort(registry, marker));

  CloseCutShortVisit(registry, marker);
  // Only slots 1..3 are named by each case. The other seven must be empty, which shows that ANN's
  // old row in slot 10 is gone and no row was added.
  EXPECT_EQ(SlotNames(registry), (std::vector<std::string>{c.slots[0], c.slots[1], c.slots[2], "",
                                                           "", "", "", "", "", ""}));
  // ANN is found by name because her rank depends on the case.
  const int ann = FindPlayerRank(registry, "ANN");
  const PlayerRecord& rec = registry.PlayerRecs[ann];
  EXPECT_EQ(std::to_string(rec.Win) + ":" + std::to_string(rec.Loss) + " " +
                std::to_string(rec.WinRate.Value()).substr(0, 5),
            c.ann);
  EXPECT_EQ(rec.Password.Bytes(), Encode("ANNPW")) << "the password stays hers";
  EXPECT_FALSE(IsCutShort(registry, marker)) << "closed, it no longer matches the marker";
}

INSTANTIATE_TEST_SUITE_P(
    Visits, ClosingAVisitCutShort,
    ::testing::Values(Closing{"first match cut short", 1, 1, true, {"BOB", "ANN", ""}, "1:2 0.503"},
                      Closing{"between matches", 5, 1, false, {"ANN", "BOB", ""}, "5:1 5.006"},
                      Closing{
                          "a later match cut short", 5, 1, true, {"BOB", "ANN", ""}, "5:2 2.507"}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

}  // namespace
}  // namespace durorave
