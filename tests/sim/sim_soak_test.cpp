// Long random scripts over many seeds: durorave-sim never fails, and the
// money on the table is always the 20000 the match started with.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "sim_runner.h"
#include "support/temporary_directory.h"

namespace durorave::test {
namespace {

// Mostly what a player would do at the table, with some nonsense mixed in.
std::string RandomScript(std::mt19937& random, int actions) {
  const std::vector<std::string> table = {"click BtRunGame",
                                          "click BtRunGame",
                                          "click BtRunGame",
                                          "click BtDialogFollow",
                                          "click BtDialogFollow",
                                          "click BtRaise",
                                          "click Card1",
                                          "click Card6",
                                          "click Card3",
                                          "menu CutCard",
                                          "menu PlayerRec",
                                          "menu HandHistory1",
                                          "menu Mini1",
                                          "menu Max1",
                                          "menu MusicRandom1",
                                          "menu NoMusic1",
                                          "menu Music51",
                                          "menu HowToPlay1",
                                          "menu AboutDurorave1",
                                          "tick",
                                          "trackend",
                                          "answer yes",
                                          "menu Exit1\nanswer no",
                                          "select 3",
                                          "jump around",
                                          "type EdName X"};
  const std::vector<std::string> stakes = {"1",     "5", "50", "120", "999",  "5000",
                                           "99999", "0", "-5", "abc", "$120", ""};
  std::string script = "click btNewPlayer\ntype EdName SOAK\nclick BtOk\nclick BtStart\n";
  for (int i = 0; i < actions; ++i) {
    const int roll = static_cast<int>(random() % 100);
    if (roll < 15) {
      script += "type EdFollowAmount " + stakes[random() % stakes.size()] + "\nclick BtRaise\n";
      if (random() % 2) script += random() % 3 ? "answer yes\n" : "answer no\n";
    } else if (roll < 17) {
      script += "menu Exit1\nanswer yes\nclick BtStart\n";
    } else {
      script += table[random() % table.size()] + "\n";
      if (random() % 10 == 0) script += random() % 2 ? "answer yes\n" : "answer no\n";
    }
  }
  return script;
}

TEST(SimSoak, RandomScriptsKeepTheMoneyAndNeverFail) {
  std::mt19937 random(20261212);
  int lines = 0;
  for (int run = 0; run < 24; ++run) {
    const std::string seed = std::to_string(random() % 86400000);
    TemporaryDirectory folder;
    WriteMusicFiles(folder.path());
    const SimRun result =
        RunSim({"--seed", seed, "--dir", folder.path().string()}, RandomScript(random, 300));
    ASSERT_EQ(result.exitStatus, 0) << "seed " << seed;
    ASSERT_FALSE(result.lines.empty());
    for (const std::string& text : result.lines) {
      const nlohmann::json line = nlohmann::json::parse(text);
      ++lines;
      if (line["table"].is_null()) continue;
      const nlohmann::json& game = line["game"];
      ASSERT_EQ(game["ComputerMoney"].get<int>() + game["PlayerMoney"].get<int>() +
                    game["PotMoney"].get<int>(),
                20000)
          << "seed " << seed << ", step " << line["step"];
      ASSERT_GE(game["BetState"].get<int>(), 0);
      ASSERT_LE(game["BetState"].get<int>(), 6);
    }
  }
  EXPECT_GT(lines, 24 * 300);
}

// The same seed deals the same rounds, and the driver prints the same lines,
// with Options → Show Chances on from the start or off.
TEST(SimSoak, RandomScriptsPrintTheSameWithTheChancesShown) {
  std::mt19937 random(20261214);
  for (int run = 0; run < 4; ++run) {
    const std::string seed = std::to_string(random() % 86400000);
    const std::string script = RandomScript(random, 200);
    std::vector<std::string> printed[2];
    for (int shown = 0; shown < 2; ++shown) {
      TemporaryDirectory folder;
      WriteMusicFiles(folder.path());
      std::vector<std::string> arguments = {"--seed", seed, "--dir", folder.path().string()};
      if (shown) arguments.insert(arguments.begin(), "--chances");
      const SimRun result = RunSim(arguments, script);
      ASSERT_EQ(result.exitStatus, 0) << "seed " << seed;
      printed[shown] = result.lines;
    }
    ASSERT_GT(printed[0].size(), 200u);
    ASSERT_EQ(printed[0], printed[1]) << "seed " << seed;
  }
}

}  // namespace
}  // namespace durorave::test
