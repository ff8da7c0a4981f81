// durorave-record-crash-check: kills a process that saves DV.SAV over and
// over (SIGKILL, at random moments) and checks after every kill that DV.SAV
// holds exactly the old or the new 520 bytes, and that opening the records
// leaves no temporary file behind.
//
//   durorave-record-crash-check [--kills N] [--seed S] [--dir DIR]
//
// Without --dir it works in a fresh directory under $TMPDIR, removed at the
// end. Exit status 0 when every kill passed, 1 otherwise, 2 for a bad command
// line.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform_error.h"
#include "records/player_registry.h"
#include "records/record_file.h"

namespace {

using namespace durorave;
namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// Two registries that differ in every slot, so that any mix of the two, or
// any cut-off file, is told apart from both.
PlayerRegistry Registry(int which) {
  PlayerRegistry registry;
  for (int slot = 1; slot <= 10; ++slot) {
    TPlayerRec& rec = registry.PlayerRecs[slot];
    rec.Name.Assign((which == 0 ? "OLD" : "NEW") + std::to_string(slot));
    rec.Win = which * 1000 + slot;
    rec.Loss = slot;
    rec.WinRate = Real48::Round(static_cast<long double>(rec.Win) / slot);
    rec.Password.Assign(which == 0 ? "AAAA" : "BBBBBBB");
  }
  return registry;
}

Bytes RecordBytes(const PlayerRegistry& registry) {
  const auto* first = reinterpret_cast<const uint8_t*>(&registry.PlayerRecs[1]);
  return Bytes(first, first + kRecordFileBytes);
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator("."))
    names.push_back(entry.path().filename().string());
  return names;
}

// The saving process: the two registries in turn until it is killed. It
// writes one byte to ready just before its first save.
[[noreturn]] void SaveForever(int ready, const PlayerRegistry& first,
                              const PlayerRegistry& second) {
  const char byte = 1;
  if (write(ready, &byte, 1) != 1) _exit(3);
  try {
    for (;;) {
      WriteRec(first);
      WriteRec(second);
    }
  } catch (const PlatformError& error) {
    std::cerr << "saving failed: " << error.what() << "\n";
  }
  _exit(3);
}

// The time of one save here, to spread the kills over a few saves.
std::chrono::microseconds SaveTime(const PlayerRegistry& a, const PlayerRegistry& b) {
  constexpr int kSaves = 20;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kSaves; ++i) WriteRec(i % 2 ? a : b);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return std::chrono::duration_cast<std::chrono::microseconds>(elapsed / kSaves);
}

int BadCommandLine(const std::string& why) {
  std::cerr << "durorave-record-crash-check: " << why
            << "; usage: durorave-record-crash-check [--kills N] [--seed S] [--dir DIR]\n";
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  long kills = 1000;
  unsigned long seed = 1;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return BadCommandLine(arg + " needs a value");
    const std::string value = argv[++i];
    try {
      if (arg == "--kills")
        kills = std::stol(value);
      else if (arg == "--seed")
        seed = std::stoul(value);
      else if (arg == "--dir")
        dir = value;
      else
        return BadCommandLine("unknown option " + arg);
    } catch (const std::exception&) {
      return BadCommandLine("bad value " + value);
    }
  }
  if (kills < 1) return BadCommandLine("--kills takes a positive number");

  bool ownDirectory = false;
  if (dir.empty()) {
    std::string pattern = (fs::temp_directory_path() / "durorave-crash-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return BadCommandLine("cannot make a temporary directory");
    dir = pattern;
    ownDirectory = true;
  }
  if (chdir(dir.c_str()) != 0) return BadCommandLine("cannot change into " + dir);
  if (!ownDirectory && Names() != std::vector<std::string>{} &&
      Names() != std::vector<std::string>{"DV.SAV"})
    return BadCommandLine(dir + " holds other files than DV.SAV");

  const PlayerRegistry a = Registry(0);
  const PlayerRegistry b = Registry(1);
  const Bytes bytesA = RecordBytes(a);
  const Bytes bytesB = RecordBytes(b);

  int failures = 0;
  long sawA = 0;
  long sawB = 0;
  long neither = 0;
  long leftBehind = 0;
  try {
    const std::chrono::microseconds save = SaveTime(a, b);
    WriteRec(a);
    std::mt19937_64 random(seed);
    // From the child's first save to three saves later: any step of a save.
    std::uniform_int_distribution<long> delay(0, 3 * std::max<long>(save.count(), 1));

    for (long kill = 1; kill <= kills; ++kill) {
      int ready[2];
      if (pipe(ready) != 0) throw std::runtime_error("pipe failed");
      const pid_t child = fork();
      if (child < 0) throw std::runtime_error("fork failed");
      if (child == 0) {
        close(ready[0]);
        SaveForever(ready[1], b, a);
      }
      close(ready[1]);
      char byte = 0;
      if (read(ready[0], &byte, 1) != 1) throw std::runtime_error("the saving process died");
      close(ready[0]);
      std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
      ::kill(child, SIGKILL);
      int status = 0;
      waitpid(child, &status, 0);
      if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        std::cerr << "kill " << kill << ": the saving process ended by itself\n";
        ++failures;
        break;
      }

      const Bytes now = ReadFile("DV.SAV");
      if (now == bytesA) {
        ++sawA;
      } else if (now == bytesB) {
        ++sawB;
      } else {
        std::cerr << "kill " << kill << ": DV.SAV is neither (" << now.size() << " bytes)\n";
        ++neither;
        ++failures;
      }
      if (Names().size() > 1) ++leftBehind;

      PlayerRegistry opened;
      ReadRecordFile(opened);
      if (Names() != std::vector<std::string>{"DV.SAV"}) {
        std::cerr << "kill " << kill << ": after opening, the directory holds";
        for (const std::string& name : Names()) std::cerr << " " << name;
        std::cerr << "\n";
        ++failures;
      }
      if (RecordBytes(opened) != now) {
        std::cerr << "kill " << kill << ": the records opened differ from DV.SAV\n";
        ++failures;
      }
    }

    std::cout << "kills: " << kills << ", one save: " << save.count() << " us\n"
              << "DV.SAV old: " << sawA << ", new: " << sawB << ", neither: " << neither << "\n"
              << "kills that left a temporary file: " << leftBehind
              << " (all removed by the next open unless reported above)\n";
    // Kills that all fell before the first rename would prove nothing.
    if (kills >= 20 && (sawA == 0 || sawB == 0)) {
      std::cerr << "every kill found the same DV.SAV: the kills missed the renames\n";
      ++failures;
    }
  } catch (const std::exception& error) {
    std::cerr << "durorave-record-crash-check: " << error.what() << "\n";
    ++failures;
  }

  if (ownDirectory) {
    std::error_code ignored;
    fs::current_path("/", ignored);
    fs::remove_all(dir, ignored);
  }
  return failures == 0 ? 0 : 1;
}
