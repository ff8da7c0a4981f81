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
  // --version: print VersionText() and end.
  bool Version = false;
};

inline constexpr const char* kUsage =
    "usage: durorave [--seed MS] [--dir DIR] | durorave --version";

// "durorave 1.03a": the program's name and the game's version.
std::string VersionText();

// The program's arguments after its name (Qt's own already taken out).
// Returns the reason for a bad command line in error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

}  // namespace durorave
