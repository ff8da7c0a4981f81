#include <gtest/gtest.h>

#include <ostream>

#include "app/command_line.h"

namespace durorave {
namespace {

struct CommandLineCase {
  std::vector<std::string> args;
  std::optional<int64_t> seed;  // when the line is good
  bool good;
  std::optional<std::string> dir = std::nullopt;
  bool version = false;
};

void PrintTo(const CommandLineCase& c, std::ostream* os) {
  *os << "durorave";
  for (const std::string& arg : c.args) *os << " " << arg;
}

class ProgramCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ProgramCommandLine, IsReadOrRefused) {
  const CommandLineCase& c = GetParam();
  std::string error;
  const std::optional<CommandLine> line = ParseCommandLine(c.args, error);
  ASSERT_EQ(line.has_value(), c.good) << error;
  if (line) {
    EXPECT_EQ(line->SeedMs, c.seed);
    EXPECT_EQ(line->Dir, c.dir);
    EXPECT_EQ(line->Version, c.version);
  } else {
    EXPECT_FALSE(error.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramCommandLine,
    ::testing::Values(CommandLineCase{{}, std::nullopt, true},
                      CommandLineCase{{"--seed", "45296789"}, 45296789, true},
                      CommandLineCase{{"--seed", "0"}, 0, true},
                      CommandLineCase{{"--seed", "86399999"}, 86399999, true},
                      CommandLineCase{{"--seed", "86400000"}, std::nullopt, false},
                      CommandLineCase{{"--seed", "-1"}, std::nullopt, false},
                      CommandLineCase{{"--seed", "12x"}, std::nullopt, false},
                      CommandLineCase{{"--seed"}, std::nullopt, false},
                      CommandLineCase{{"--speed", "1"}, std::nullopt, false},
                      CommandLineCase{{"game.sav"}, std::nullopt, false},
                      CommandLineCase{{"--dir", "/tmp/g", "--seed", "5"}, 5, true, "/tmp/g"},
                      CommandLineCase{{"--dir"}, std::nullopt, false},
                      CommandLineCase{{"--version"}, std::nullopt, true, std::nullopt, true},
                      CommandLineCase{
                          {"--dir", "/tmp/g", "--version"}, std::nullopt, true, "/tmp/g", true}));

}  // namespace
}  // namespace durorave
