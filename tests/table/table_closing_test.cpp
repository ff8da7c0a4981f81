#include <gtest/gtest.h>

#include <filesystem>

#include "platform/platform_error.h"
#include "records/player_registry.h"
#include "table/round_flow.h"
#include "table/table_screen.h"
#include "table_fixture.h"

namespace durorave::test {
namespace {

struct ClosingCase {
  const char* name;
  void (*close)(Table&);  // the way the table closes
  int32_t wins, losses;   // ANN's count afterwards
};

void LeaveMidMatch(Table& t) {
  t.window.answers = {true};
  t.Do(Exit1Click);
}

void GoBrokeAndGoHome(Table& t) {
  t.game.PlayerMoney = 0;
  t.window.answers = {false};
  t.Do(BtRunGameClick);
}

void BreakTheComputerAndGoHome(Table& t) {
  t.game.ComputerMoney = 0;
  t.window.answers = {false};
  t.Do(BtRunGameClick);
}

class ClosingWithAFailedSave : public TableTest,
                               public ::testing::WithParamInterface<ClosingCase> {};

// DV.SAV is a directory, so the save fails however the table closes. ANN
// ranks between BOB and the empty rows, so the ranking moves her out of slot 10.
TEST_P(ClosingWithAFailedSave, StillClosesTheTableAndCountsTheMatchOnce) {
  const ClosingCase& c = GetParam();
  std::filesystem::create_directory("DV.SAV");
  t.registry.PlayerRecs[1].Name.Assign("BOB");
  t.registry.PlayerRecs[1].Win = 5;
  t.registry.PlayerRecs[1].WinRate = Real48::Round(5.005L);
  Open();
  const std::vector<std::string> files = DirectoryNames();

  EXPECT_THROW(c.close(t), PlatformError);

  EXPECT_TRUE(t.window.released);
  EXPECT_TRUE(t.lobbyDisplay.Shown);
  EXPECT_EQ(t.game.MatchNumber, 0);
  const auto& recs = t.registry.PlayerRecs;
  EXPECT_EQ(recs[1].Name.Bytes(), "BOB");
  EXPECT_EQ(recs[1].Win, 5);
  EXPECT_EQ(recs[1].Loss, 0);
  EXPECT_EQ(recs[2].Name.Bytes(), "ANN");
  EXPECT_EQ(recs[2].Win, c.wins);
  EXPECT_EQ(recs[2].Loss, c.losses);
  for (int slot = 3; slot <= kCurrentPlayerSlot; ++slot) {
    EXPECT_TRUE(recs[slot].Name.Bytes().empty()) << "slot " << slot;
    EXPECT_EQ(recs[slot].Win + recs[slot].Loss, 0) << "slot " << slot;
  }
  EXPECT_EQ(t.lobbyDisplay.Grid[2][1], "ANN");
  EXPECT_EQ(t.lobbyDisplay.Grid[2][2], std::to_string(c.wins) + ":" + std::to_string(c.losses));
  // Nothing written, nothing left behind.
  EXPECT_TRUE(std::filesystem::is_directory("DV.SAV"));
  EXPECT_EQ(DirectoryNames(), files);
}

INSTANTIATE_TEST_SUITE_P(Closings, ClosingWithAFailedSave,
                         ::testing::Values(ClosingCase{"Forfeit", LeaveMidMatch, 0, 1},
                                           ClosingCase{"PlayerBankrupt", GoBrokeAndGoHome, 0, 1},
                                           ClosingCase{"ComputerBankrupt",
                                                       BreakTheComputerAndGoHome, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace durorave::test
