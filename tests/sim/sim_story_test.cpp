// Whole stories played through durorave-sim and compared line by line with
// their expected output, each line checked by hand when it was written.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "sim_runner.h"
#include "support/temporary_directory.h"

namespace durorave::test {
namespace {

struct Story {
  std::string name;
  std::string seed;
  std::vector<std::string> leaveOut;  // music files missing from the folder
  // Runs one after another on the same folder: NAME, then NAME.2, NAME.3 ...
  int runs = 1;
};

// Names the story in test output, instead of dumping its bytes.
void PrintTo(const Story& story, std::ostream* out) { *out << story.name; }

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SimStory : public ::testing::TestWithParam<Story> {};

// Plays the story with these options before its own and compares every line.
void ExpectStoryLines(const Story& story, const std::vector<std::string>& options) {
  const std::filesystem::path dir = std::filesystem::path(DURORAVE_STORIES_DIR);
  TemporaryDirectory folder;
  WriteMusicFiles(folder.path(), story.leaveOut);
  for (int run = 1; run <= story.runs; ++run) {
    const std::string part = story.name + (run > 1 ? "." + std::to_string(run) : "");
    SCOPED_TRACE(part);
    const std::string script = ReadFile(dir / (part + ".script"));
    std::istringstream expectedText(ReadFile(dir / (part + ".jsonl")));
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), {"--seed", story.seed, "--dir", folder.path().string()});
    const SimRun result = RunSim(arguments, script);
    ASSERT_EQ(result.exitStatus, 0);

    std::vector<std::string> expected;
    for (std::string line; std::getline(expectedText, line);)
      if (!line.empty()) expected.push_back(line);
    ASSERT_EQ(result.lines.size(), expected.size());
    // Lines must match to the letter; the JSON difference only explains a mismatch.
    for (size_t i = 0; i < expected.size(); ++i) {
      if (result.lines[i] == expected[i]) continue;
      const nlohmann::json want = nlohmann::json::parse(expected[i]);
      const nlohmann::json got = nlohmann::json::parse(result.lines[i]);
      FAIL() << "line " << i << " (" << want["action"]
             << ") differs: " << nlohmann::json::diff(want, got).dump();
    }
  }
}

TEST_P(SimStory, PrintsTheExpectedLines) { ExpectStoryLines(GetParam(), {}); }

// Options → Show Chances on changes nothing the driver prints.
TEST_P(SimStory, PrintsTheSameLinesWithTheChancesShown) {
  ExpectStoryLines(GetParam(), {"--chances"});
}

INSTANTIATE_TEST_SUITE_P(
    Stories, SimStory,
    ::testing::Values(Story{"first_run", "45296789", {}},
                      Story{"missing_music", "45296789", {"07.MID"}},
                      Story{"register_fold_leave", "45296811", {}},
                      Story{"password", "45296789", {}}, Story{"all_in", "45296792", {}},
                      Story{"bankruptcy", "45296792", {}}, Story{"music", "45296789", {}},
                      Story{"visit_cut_short", "45296789", {}, 2},
                      Story{"hand_history", "45296811", {}}, Story{"record_view", "45296792", {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace durorave::test
