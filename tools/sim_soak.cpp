// durorave-sim-soak: long random scripts through durorave-sim over many
// seeds. Every output line is checked (the money on the table adds up to
// 20000, no error reached the error handler, steps follow one another), the
// run must end with status 0, and the process's resident memory is sampled
// after a warm-up and at the end: the peak (VmHWM) and the current size
// (VmRSS) must not grow by more than --slack-kb (a negative slack skips this
// check: short runs and sanitizer builds say nothing about memory).
//
//   durorave-sim-soak --sim PATH [--runs R] [--actions N] [--warmup W]
//                     [--seed S] [--slack-kb K]
//
// Exit status 0 when every check held, 1 otherwise, 2 for a bad command line.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Script lines that mark where memory is sampled; the driver refuses them
// and reports them like any other line.
constexpr const char* kSampleStart = "sample start";
constexpr const char* kSampleEnd = "sample end";

// Registered names; a few carry passwords.
const std::vector<std::string> kNames = {"ANN", "BOB", "CAT", "DAN", "EVE", "FAY",
                                         "GUS", "HAL", "IVY", "JOE", "KIM", "LEO"};

// One random user action: one or a few script lines, each one action.
class ActionMaker {
 public:
  explicit ActionMaker(uint64_t seed) : random_(seed) {}

  // Lines that register a player with a password and start a table with
  // that player chosen again from the ranking (so a password is checked):
  // the hashing's memory peak then falls inside the warm-up.
  std::vector<std::string> Opening() {
    return {"click btNewPlayer", "type EdName SOAK", "type EdPassword pw", "click BtOk",
            "click BtStart",     "menu Exit1",       "answer yes",         "select 1",
            "click BtStart",     "type Edit1 PW",    "click btOK",         "click BtRunGame"};
  }

  std::vector<std::string> Next() {
    const int roll = Roll(1000);
    if (roll < 4) return Register();
    if (roll < 12) return {"select " + std::to_string(Roll(11))};  // 0 and 10 are refused
    if (roll < 60) return Start();
    if (roll < 65) return {"menu Exit1", Roll(3) ? "answer yes" : "answer no"};
    if (roll < 200)
      return {"type EdFollowAmount " + Pick(kStakes), "click BtRaise",
              Roll(2) ? "answer yes" : "answer no"};
    if (roll < 320) return {"click BtDialogFollow"};
    if (roll < 600) return {"click BtRunGame"};
    if (roll < 640) return {Roll(2) ? "click Card1" : "click Card6"};
    if (roll < 700) return {"tick"};
    if (roll < 720) return {"trackend"};
    if (roll < 800) return {"menu " + Pick(kMenus)};
    if (roll < 830) return {Roll(2) ? "answer yes" : "answer no"};
    if (roll < 860) return {Pick(kNonsense)};
    return {"click BtRunGame"};
  }

 private:
  int Roll(int n) { return static_cast<int>(random_() % static_cast<uint64_t>(n)); }
  const std::string& Pick(const std::vector<std::string>& from) {
    return from[random_() % from.size()];
  }

  std::vector<std::string> Register() {
    std::vector<std::string> lines = {"click btNewPlayer", "type EdName " + Pick(kNames)};
    // Passwords are few: each costs a full-strength hash.
    if (Roll(4) == 0) lines.push_back("type EdPassword " + Pick(kPasswords));
    lines.push_back(Roll(8) ? "click BtOk" : "click BtCancal");
    return lines;
  }

  std::vector<std::string> Start() {
    // A prompt may be open; if not, the last two lines are refused.
    return {"click BtStart", "type Edit1 " + Pick(kEntries),
            Roll(4) ? "click btOK" : "click btCancel"};
  }

  // Typed passwords are stored upper case; entries are read the same way.
  const std::vector<std::string> kPasswords = {"pw", "x"};
  const std::vector<std::string> kEntries = {"PW", "X", "pw", "NOPE"};
  const std::vector<std::string> kStakes = {"1",    "5",     "50",    "120",  "999", "5000",
                                            "9999", "99999", "0",     "-5",   "abc", "$1F",
                                            "",     " 7",    "10000", "20000"};
  const std::vector<std::string> kMenus = {
      "CutCard", "PlayerRec", "HandHistory1", "Mini1",    "Max1",       "Music11",
      "Music51", "Music101",  "MusicRandom1", "NoMusic1", "HowToPlay1", "AboutDurorave1"};
  const std::vector<std::string> kNonsense = {"jump around",   "click Nothing", "menu Nowhere",
                                              "type EdName X", "select",        "click",
                                              "tick tock",     "type Edit1 X",  "click BtOk"};

  std::mt19937_64 random_;
};

struct Memory {
  long rssKb = 0;
  long peakKb = 0;
};

Memory ReadMemory(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  Memory memory;
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") status >> memory.rssKb;
    if (key == "VmHWM:") status >> memory.peakKb;
    status.ignore(1 << 20, '\n');
  }
  return memory;
}

struct RunResult {
  long lines = 0;
  long actions = 0;
  long tableLines = 0;
  Memory start;
  Memory end;
  std::vector<std::string> failures;
};

RunResult RunOnce(const std::string& sim, const std::vector<std::string>& script,
                  const std::string& msOfDay, const fs::path& dir) {
  int toSim[2];
  int fromSim[2];
  if (pipe2(toSim, O_CLOEXEC) != 0 || pipe2(fromSim, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(toSim[0], 0);
    dup2(fromSim[1], 1);
    execl(sim.c_str(), sim.c_str(), "--seed", msOfDay.c_str(), "--dir", dir.c_str(), nullptr);
    _exit(127);
  }
  close(toSim[0]);
  close(fromSim[1]);

  // The script is written while the output is read, so neither pipe fills;
  // standard input stays open after the last line until the end is sampled.
  FILE* out = fdopen(toSim[1], "w");
  std::thread writer([&] {
    for (const std::string& line : script) std::fprintf(out, "%s\n", line.c_str());
    std::fflush(out);
  });

  RunResult result;
  FILE* in = fdopen(fromSim[0], "r");
  std::string text;
  long expectedStep = 0;
  bool ended = false;
  char* buffer = nullptr;
  size_t capacity = 0;
  while (!ended) {
    const ssize_t length = getline(&buffer, &capacity, in);
    if (length <= 0) break;
    text.assign(buffer, static_cast<size_t>(length));
    ++result.lines;
    nlohmann::json line;
    try {
      line = nlohmann::json::parse(text);
    } catch (const std::exception&) {
      result.failures.push_back("unreadable line " + std::to_string(result.lines));
      continue;
    }
    const long step = line.at("step").get<long>();
    if (step != expectedStep)
      result.failures.push_back("step " + std::to_string(step) + " where " +
                                std::to_string(expectedStep) + " was due");
    expectedStep = step + 1;
    for (const auto& event : line.at("events"))
      if (event.contains("error"))
        result.failures.push_back("step " + std::to_string(step) + ": error " +
                                  event.at("error").get<std::string>());
    if (!line.at("table").is_null()) {
      ++result.tableLines;
      const auto& game = line.at("game");
      const long money = game.at("ComputerMoney").get<long>() + game.at("PlayerMoney").get<long>() +
                         game.at("PotMoney").get<long>();
      if (money != 20000)
        result.failures.push_back("step " + std::to_string(step) + ": the money adds up to " +
                                  std::to_string(money));
    }
    const std::string action = line.at("action").get<std::string>();
    if (action == kSampleStart) result.start = ReadMemory(pid);
    if (action == kSampleEnd) {
      result.end = ReadMemory(pid);
      ended = true;
    }
  }
  writer.join();
  // The end of standard input ends the script; the driver then exits.
  std::fclose(out);
  while (getline(&buffer, &capacity, in) > 0) ++result.lines;
  std::fclose(in);
  std::free(buffer);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    result.failures.push_back("durorave-sim ended with status " + std::to_string(status));
  return result;
}

int BadCommandLine(const std::string& why) {
  std::cerr << "durorave-sim-soak: " << why
            << "; usage: durorave-sim-soak --sim PATH [--runs R] [--actions N] [--warmup W]"
               " [--seed S] [--slack-kb K]\n";
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::string sim;
  long runs = 100;
  long actions = 10000;
  long warmup = 1000;
  unsigned long seed = 1;
  long slackKb = 1024;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return BadCommandLine(arg + " needs a value");
    const std::string value = argv[++i];
    try {
      if (arg == "--sim")
        sim = value;
      else if (arg == "--runs")
        runs = std::stol(value);
      else if (arg == "--actions")
        actions = std::stol(value);
      else if (arg == "--warmup")
        warmup = std::stol(value);
      else if (arg == "--seed")
        seed = std::stoul(value);
      else if (arg == "--slack-kb")
        slackKb = std::stol(value);
      else
        return BadCommandLine("unknown option " + arg);
    } catch (const std::exception&) {
      return BadCommandLine("bad value " + value);
    }
  }
  if (sim.empty()) return BadCommandLine("--sim is needed");
  if (runs < 1 || actions < 1 || warmup < 0 || warmup >= actions)
    return BadCommandLine("needs runs >= 1 and 0 <= warmup < actions");
  sim = fs::absolute(sim).string();
  signal(SIGPIPE, SIG_IGN);

  std::mt19937_64 random(seed);
  long failures = 0;
  long totalActions = 0;
  long totalLines = 0;
  long totalTableLines = 0;
  long worstPeakGrowth = 0;
  long worstRssGrowth = 0;
  const auto began = std::chrono::steady_clock::now();
  for (long run = 1; run <= runs; ++run) {
    const std::string msOfDay = std::to_string(random() % 86400000);
    ActionMaker maker(random());
    std::vector<std::string> script = maker.Opening();
    long count = static_cast<long>(script.size());
    bool sampled = false;
    while (count < actions) {
      if (count >= warmup && !sampled) {
        script.push_back(kSampleStart);
        sampled = true;
      }
      for (const std::string& line : maker.Next()) {
        script.push_back(line);
        ++count;
      }
    }
    script.push_back(kSampleEnd);

    std::string pattern = (fs::temp_directory_path() / "durorave-soak-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a directory");
    const fs::path dir = pattern;
    for (int n = 1; n <= 10; ++n) {
      const std::string name = (n < 10 ? "0" : "") + std::to_string(n) + ".MID";
      std::ofstream(dir / name) << "MThd";
    }
    const RunResult result = RunOnce(sim, script, msOfDay, dir);
    fs::remove_all(dir);

    totalActions += count;
    totalLines += result.lines;
    totalTableLines += result.tableLines;
    const long peakGrowth = result.end.peakKb - result.start.peakKb;
    const long rssGrowth = result.end.rssKb - result.start.rssKb;
    worstPeakGrowth = std::max(worstPeakGrowth, peakGrowth);
    worstRssGrowth = std::max(worstRssGrowth, rssGrowth);
    std::cout << "run " << run << " seed " << msOfDay << ": " << count << " actions, "
              << result.lines << " lines; VmHWM " << result.start.peakKb << " -> "
              << result.end.peakKb << " kB, VmRSS " << result.start.rssKb << " -> "
              << result.end.rssKb << " kB\n";
    std::vector<std::string> problems = result.failures;
    if (result.start.peakKb == 0 || result.end.peakKb == 0)
      problems.push_back("the memory was not sampled (the driver ended early?)");
    if (slackKb >= 0 && (peakGrowth > slackKb || rssGrowth > slackKb))
      problems.push_back("memory grew by more than " + std::to_string(slackKb) + " kB");
    for (const std::string& problem : problems) std::cout << "  FAILED: " << problem << "\n";
    failures += static_cast<long>(problems.size());
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cout << "runs: " << runs << ", actions: " << totalActions << ", lines: " << totalLines
            << " (" << totalTableLines << " with a table), " << seconds << " s\n"
            << "largest growth from warm-up to end: VmHWM " << worstPeakGrowth << " kB, VmRSS "
            << worstRssGrowth << " kB\n"
            << "failures: " << failures << "\n";
  return failures == 0 ? 0 : 1;
}
