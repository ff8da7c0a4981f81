// durorave-record-crash-check: kills a process that saves DV.SAV (SIGKILL)
// at every step of a save in turn, and checks after each kill that DV.SAV
// holds exactly what the saves finished so far left there (the old or the new
// 520 bytes, whole), that a temporary file is left exactly when the kill came
// between its creation and the rename, and that opening the records removes
// it.
//
//   durorave-record-crash-check [--kills N] [--seed S] [--dir DIR]
//
// The saving process halts at the step chosen for the kill and writes a byte
// to a pipe; only then is it killed, so a busy machine moves no kill. The
// seed picks the order in which the steps are tried. Without --dir it works
// in a fresh directory under $TMPDIR, removed at the end. Exit status 0
// when every kill passed, 1 otherwise, 2 for a bad command line.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/platform_error.h"
#include "records/player_registry.h"
#include "records/record_file.h"

namespace {

using namespace durorave;
namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// Where in a save the saving process stops to be killed, in the order a save
// passes them.
enum class Step : char {
  BeforeSave,   // nothing of this save exists yet
  Created,      // the temporary file exists, locked and empty
  HalfWritten,  // it holds half the records
  Written,      // it holds them all, not yet flushed
  Synced,       // flushed, not yet renamed
  Renamed,      // renamed over DV.SAV, the folder not yet flushed
};
constexpr std::array kSteps{Step::BeforeSave, Step::Created, Step::HalfWritten,
                            Step::Written,    Step::Synced,  Step::Renamed};

const char* StepName(Step step) {
  switch (step) {
    case Step::BeforeSave:
      return "before the save";
    case Step::Created:
      return "with the temporary file created";
    case Step::HalfWritten:
      return "with half of it written";
    case Step::Written:
      return "with all of it written";
    case Step::Synced:
      return "with it flushed";
    case Step::Renamed:
      return "after the rename";
  }
  return "?";
}

bool LeavesTemporaryFile(Step step) { return step != Step::BeforeSave && step != Step::Renamed; }

// A kill: at which step of the saving process's first or second save.
struct KillPoint {
  int save;
  Step step;
};

// Two registries that differ in every slot, so that any mix of the two, or
// any cut-off file, is told apart from both.
PlayerRegistry Registry(int which) {
  PlayerRegistry registry;
  for (int slot = 1; slot <= 10; ++slot) {
    PlayerRecord& rec = registry.PlayerRecs[slot];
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

// The saving process's system calls, stopping at the planned step: it writes
// the step to the pipe and waits to be killed.
class StoppingWriter : public RecordFileWriter {
 public:
  StoppingWriter(int tell, KillPoint at) : tell_(tell), at_(at) {}

  void StartSave(int save) {
    save_ = save;
    written_ = 0;
    StopIfAt(Step::BeforeSave);
  }

  ssize_t Write(int fd, const void* data, size_t size) override {
    if (written_ == 0) StopIfAt(Step::Created);
    // The first half alone, so that the kill finds a cut-off temporary file.
    if (written_ == 0 && IsAt(Step::HalfWritten)) size = std::max<size_t>(size / 2, 1);
    const ssize_t n = ::write(fd, data, size);
    if (n > 0) written_ += static_cast<size_t>(n);
    if (n > 0) StopIfAt(Step::HalfWritten);
    return n;
  }
  int Sync(int fd) override {
    StopIfAt(Step::Written);
    return ::fsync(fd);
  }
  int Rename(const char* from, const char* to) override {
    StopIfAt(Step::Synced);
    const int result = ::rename(from, to);
    if (result == 0) StopIfAt(Step::Renamed);
    return result;
  }

 private:
  bool IsAt(Step step) const { return save_ == at_.save && step == at_.step; }

  void StopIfAt(Step step) {
    if (!IsAt(step)) return;
    const char byte = static_cast<char>(step);
    if (::write(tell_, &byte, 1) != 1) _exit(3);
    for (;;) pause();
  }

  int tell_;
  KillPoint at_;
  int save_ = -1;
  size_t written_ = 0;
};

// The saving process: first, then second, then first again, until it stops
// at its kill point. Ending without stopping (the pipe closes) is a failure.
[[noreturn]] void SaveUntilKilled(int tell, KillPoint at, const PlayerRegistry& first,
                                  const PlayerRegistry& second) {
  StoppingWriter writer(tell, at);
  try {
    for (int save = 0; save <= at.save + 1; ++save) {
      writer.StartSave(save);
      WriteRec(save % 2 == 0 ? first : second, writer);
    }
  } catch (const PlatformError& error) {
    std::cerr << "saving failed: " << error.what() << "\n";
  }
  _exit(3);
}

// Every step of the first two saves, each once per round, in an order of the
// seed's choosing.
std::vector<KillPoint> Plan(long kills, unsigned long seed) {
  std::vector<KillPoint> round;
  for (int save = 0; save < 2; ++save)
    for (const Step step : kSteps) round.push_back({save, step});
  std::mt19937_64 random(seed);
  std::vector<KillPoint> plan;
  while (static_cast<long>(plan.size()) < kills) {
    std::shuffle(round.begin(), round.end(), random);
    plan.insert(plan.end(), round.begin(), round.end());
  }
  plan.resize(static_cast<size_t>(kills));
  return plan;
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

  int failures = 0;
  long beforeRename = 0;
  long afterRename = 0;
  long sawOld = 0;
  long sawNew = 0;
  long wrong = 0;
  long leftBehind = 0;
  try {
    WriteRec(a);
    const std::vector<KillPoint> plan = Plan(kills, seed);
    for (long kill = 1; kill <= kills; ++kill) {
      const KillPoint at = plan[static_cast<size_t>(kill - 1)];
      const std::string where = "kill " + std::to_string(kill) + " (save " +
                                std::to_string(at.save + 1) + ", " + StepName(at.step) + ")";
      // The saving process first saves what DV.SAV does not hold, then what it holds.
      const Bytes old = ReadFile("DV.SAV");
      const PlayerRegistry& first = old == bytesA ? b : a;
      const PlayerRegistry& second = old == bytesA ? a : b;

      int tell[2];
      if (pipe(tell) != 0) throw std::runtime_error("pipe failed");
      const pid_t child = fork();
      if (child < 0) throw std::runtime_error("fork failed");
      if (child == 0) {
        close(tell[0]);
        SaveUntilKilled(tell[1], at, first, second);
      }
      close(tell[1]);
      char stopped = 0;
      const bool reached = read(tell[0], &stopped, 1) == 1 && stopped == static_cast<char>(at.step);
      close(tell[0]);
      ::kill(child, SIGKILL);
      int status = 0;
      waitpid(child, &status, 0);
      if (!reached || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        std::cerr << where << ": the saving process ended without reaching it\n";
        ++failures;
        break;
      }
      (at.step == Step::Renamed ? afterRename : beforeRename)++;

      // Saves finished: those before the one killed, and that one once renamed.
      const int finished = at.save + (at.step == Step::Renamed ? 1 : 0);
      const Bytes expected = finished % 2 == 1 ? RecordBytes(first) : old;
      const Bytes now = ReadFile("DV.SAV");
      if (now == expected) {
        (now == old ? sawOld : sawNew)++;
      } else {
        const char* what = now == old                  ? "the old file"
                           : now == RecordBytes(first) ? "the new file"
                                                       : "neither file";
        std::cerr << where << ": DV.SAV is " << what << " (" << now.size()
                  << " bytes), not what the finished saves left\n";
        ++wrong;
        ++failures;
      }
      const bool temporary = Names().size() > 1;
      if (temporary) ++leftBehind;
      if (temporary != LeavesTemporaryFile(at.step)) {
        std::cerr << where << ": " << (temporary ? "a" : "no")
                  << " temporary file was left behind\n";
        ++failures;
      }

      PlayerRegistry opened;
      ReadRecordFile(opened);
      if (Names() != std::vector<std::string>{"DV.SAV"}) {
        std::cerr << where << ": after opening, the directory holds";
        for (const std::string& name : Names()) std::cerr << " " << name;
        std::cerr << "\n";
        ++failures;
      }
      if (RecordBytes(opened) != now) {
        std::cerr << where << ": the records opened differ from DV.SAV\n";
        ++failures;
      }
    }

    std::cout << "kills: " << kills << ", before the rename: " << beforeRename
              << ", after: " << afterRename << "\n"
              << "DV.SAV old: " << sawOld << ", new: " << sawNew << ", wrong: " << wrong << "\n"
              << "kills that left a temporary file: " << leftBehind
              << " (all removed by the next open unless reported above)\n";
    // Kills that all fell on one side of the renames would prove little.
    if (kills >= static_cast<long>(2 * kSteps.size()) && (beforeRename == 0 || afterRename == 0)) {
      std::cerr << "the kills did not land both before and after a rename\n";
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
