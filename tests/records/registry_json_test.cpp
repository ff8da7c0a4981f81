#include "sim/registry_json.h"

#include <gtest/gtest.h>

#include "sim/json_line.h"
#include "support/registry_fixture.h"

namespace durorave {
namespace {

TEST(RegistryJson, LobbyKeysComeInTheDriversOrder) {
  LobbyDisplay shown;
  for (int row = 1; row <= 9; ++row) shown.Grid[row] = {"T", "", "0:0"};
  shown.Grid[1] = {"賭神", "ANN", "3:1"};
  shown.ChosenName = "ANN";
  shown[LobbyControl::btNewPlayer].Enabled = false;
  LobbyState state;
  state.PlayerRank = 10;
  state.CurrentPlayerName = "\xB3\xAF";  // 陳
  const std::string json = LobbyJson(shown, state).dump();
  EXPECT_EQ(json.substr(0, json.find("\"grid\"")),
            "{\"shown\":true,\"Label1\":\"ANN\",\"BtStart\":true,\"btNewPlayer\":false,"
            "\"PasswordOK\":false,\"PlayerRank\":10,\"CurrentPlayerName\":\"陳\",");
  EXPECT_EQ(LobbyJson(shown, state)["grid"].size(), 9u);
  EXPECT_EQ(LobbyJson(shown, state)["grid"][0].dump(), "[\"賭神\",\"ANN\",\"3:1\"]");
}

TEST(RegistryJson, RecordsShowTheTenSlotsAsText) {
  PlayerRegistry registry;
  SetPlayer(registry, 1, "ANN", 3, 1, 3.004L);
  registry.PlayerRecs[1].Password.Assign("X");
  SetPlayer(registry, 10, "\xB3\xAF\xFF", 0, 0, 0);
  const nlohmann::ordered_json records = RecordsJson(registry);
  ASSERT_EQ(records.size(), 10u);
  // The stored 3.004 to 17 significant digits.
  EXPECT_EQ(DumpLine(records[0]),
            R"({"Name":"ANN","Win":3,"Loss":1,"WinRate":3.0040000000008149,"HasPassword":true})");
  EXPECT_EQ(DumpLine(records[9]["WinRate"]), "0.0");
  EXPECT_EQ(records[9]["Name"], "陳\uFFFD");
  EXPECT_EQ(records[9]["HasPassword"], false);
}

}  // namespace
}  // namespace durorave
