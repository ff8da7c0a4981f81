// What the hand history window adds to a round at 10 … 10,000 rounds played:
// the CPU of one round (the deal, the fold, each frame painted) with the
// history open, against the table alone, and the resident memory it holds;
// and a language switch there, with the history open and without. Run on
// Qt's offscreen platform (see docs/performance.md).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <ctime>

#include "dealt_table.h"
#include "ui/language.h"

namespace durorave {
namespace {

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double ResidentKiB() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// Presses the main button (fold, deal, another match) until the next round
// is dealt, each answer painted as in play when asked.
void PlayRound(DealtTable& table, bool paint) {
  auto* main = table.form->findChild<QPushButton*>(QStringLiteral("BtRunGame"));
  bool closed = !table.game.RoundOpen;
  for (int press = 0; press < 8; ++press) {
    main->click();
    if (paint) QApplication::processEvents();
    if (closed && table.game.RoundOpen) return;
    closed = closed || !table.game.RoundOpen;
  }
}

// A table with `rounds` rounds played, the history open when asked, painted.
struct PlayedTable {
  PlayedTable(int rounds, bool historyOpen) {
    // The rounds before the measure are played unpainted, the history
    // closed: only the cost at that length is measured, not the way there.
    for (int round = 1; round < rounds; ++round) PlayRound(table, false);
    residentBefore = ResidentKiB();
    if (historyOpen) table.form->findChild<QAction*>(QStringLiteral("HandHistory1"))->trigger();
    QApplication::processEvents();
    residentOpen = ResidentKiB();
  }
  DealtTable table;
  double residentBefore = 0;
  double residentOpen = 0;
};

void BM_HistoryRound(benchmark::State& state) {
  const auto rounds = static_cast<int>(state.range(0));
  const bool historyOpen = state.range(1) != 0;
  PlayedTable played(rounds, historyOpen);
  const double cpuStart = ProcessCpuSeconds();
  for (auto _ : state) PlayRound(played.table, true);
  const double cpu = ProcessCpuSeconds() - cpuStart;
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["cpu_ms_per_round"] = cpu * 1000 / iterations;
  state.counters["window_KiB"] = played.residentOpen - played.residentBefore;
  state.counters["KiB_per_round"] = (ResidentKiB() - played.residentOpen) / iterations;
  state.SetLabel(historyOpen ? "history open" : "table alone");
}
BENCHMARK(BM_HistoryRound)
    ->ArgsProduct({{10, 100, 1000, 10000}, {0, 1}})
    ->Iterations(24)
    ->Unit(benchmark::kMillisecond);

// English and back, each switch painted.
void BM_HistoryLanguageSwitch(benchmark::State& state) {
  const auto rounds = static_cast<int>(state.range(0));
  const bool historyOpen = state.range(1) != 0;
  PlayedTable played(rounds, historyOpen);
  const double cpuStart = ProcessCpuSeconds();
  int64_t switches = 0;
  for (auto _ : state) {
    UseLanguage(kLanguages[static_cast<size_t>(switches % 2 == 0)]);
    QApplication::processEvents();
    ++switches;
  }
  state.counters["cpu_ms_per_switch"] = (ProcessCpuSeconds() - cpuStart) * 1000 / double(switches);
  UseLanguage(kSourceLanguage);
  state.SetLabel(historyOpen ? "history open" : "table alone");
}
BENCHMARK(BM_HistoryLanguageSwitch)
    ->ArgsProduct({{10, 100, 1000, 10000}, {0, 1}})
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace durorave

int main(int argc, char** argv) { return durorave::RunOffscreenBenchmarks(argc, argv); }
