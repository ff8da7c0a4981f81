#include "app/command_line.h"

#include "core/random_source.h"

namespace durorave {

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
  CommandLine line;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--version") {
      line.Version = true;
      continue;
    }
    if (args[i] != "--seed" && args[i] != "--dir") {
      error = "unknown argument " + args[i];
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = args[i] + " needs a value";
      return std::nullopt;
    }
    const std::string& value = args[++i];
    if (args[i - 1] == "--dir") {
      line.Dir = value;
      continue;
    }
    line.SeedMs = ReadSeedMs(value);
    if (!line.SeedMs) {
      error = kSeedRangeText;
      return std::nullopt;
    }
  }
  return line;
}

std::string VersionText() { return "durorave " DURORAVE_VERSION; }

}  // namespace durorave
