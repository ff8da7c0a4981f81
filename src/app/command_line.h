#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace durorave {

struct CommandLine {
  // --seed MS: the clock reads this time of day, so that a game replays.
  std::optional<int64_t> SeedMs;
  // --dir DIR: play in DIR as it is, instead of the player's game folder.
  std::optional<std::string> Dir;
};

inline constexpr const char* kUsage = "usage: durorave [--seed MS] [--dir DIR]";

// The program's arguments after its name (Qt's own already taken out).
// Returns the reason for a bad command line in error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

}  // namespace durorave
