#include "app/command_line.h"

#include <stdexcept>

#include "core/random_source.h"

namespace durorave {

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
  CommandLine line;
  for (size_t i = 0; i < args.size(); ++i) {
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
    try {
      size_t used = 0;
      const long long ms = std::stoll(value, &used);
      if (used != value.size() || ms < 0 || ms >= kMillisecondsPerDay)
        throw std::out_of_range(value);
      line.SeedMs = ms;
    } catch (const std::exception&) {
      error = "--seed takes milliseconds since midnight, 0 to 86399999";
      return std::nullopt;
    }
  }
  return line;
}

}  // namespace durorave
