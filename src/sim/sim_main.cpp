// durorave-sim: the whole program driven by a script, one JSON line per action.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "core/random_source.h"
#include "platform/fixed_clock.h"
#include "platform/system_clock.h"
#include "sim/script_reader.h"
#include "sim/sim_session.h"

namespace {

constexpr const char* kUsage = "usage: durorave-sim [--seed MS] [--dir DIR] [--chances] [SCRIPT]";

// A bad command line: one line on standard error, exit status 2.
int BadCommandLine(const std::string& why) {
  std::cerr << "durorave-sim: " << why << "; " << kUsage << "\n";
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace durorave;
  std::optional<int64_t> seed;
  std::optional<std::string> dir;
  std::optional<std::string> scriptPath;
  bool showChances = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--chances") {
      showChances = true;
    } else if (arg == "--seed" || arg == "--dir") {
      if (i + 1 >= argc) return BadCommandLine(arg + " needs a value");
      const std::string value = argv[++i];
      if (arg == "--dir") {
        dir = value;
        continue;
      }
      seed = ReadSeedMs(value);
      if (!seed) return BadCommandLine(kSeedRangeText);
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return BadCommandLine("unknown option " + arg);
    } else if (scriptPath) {
      return BadCommandLine("more than one script");
    } else {
      scriptPath = arg;
    }
  }

  try {
    std::unique_ptr<std::ifstream> file;
    if (scriptPath && *scriptPath != "-") {
      file = std::make_unique<std::ifstream>(*scriptPath);
      if (!*file) return BadCommandLine("cannot read " + *scriptPath);
    }
    if (dir && chdir(dir->c_str()) != 0)
      return BadCommandLine("cannot change into " + *dir + ": " + std::strerror(errno));
    std::unique_ptr<Clock> clock;
    if (seed)
      clock = std::make_unique<FixedClock>(*seed);
    else
      clock = std::make_unique<SystemClock>();
    ScriptReader script(file ? static_cast<std::istream&>(*file) : std::cin);
    SimSession session(script, std::cout, *clock, showChances);
    session.Run();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "durorave-sim: internal failure: " << error.what() << "\n";
    return 1;
  }
}
