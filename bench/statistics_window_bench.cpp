// The statistics window of a player of years, 100,000 rounds: from its
// opening to its figures and charts painted, the counting beside the
// window's thread included (from rounds in memory; reading them from the
// database is durorave_bench's BM_StatisticsFromDatabase). Qt's offscreen
// platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <memory>
#include <vector>

#include "played_rounds.h"
#include "ui/statistics_window.h"

namespace durorave {
namespace {

void BM_StatisticsWindowOpen(benchmark::State& state) {
  const std::vector<StoredRound> rounds =
      bench::PlayedStoredRounds(static_cast<int>(state.range(0)));
  double shownMs = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    auto window = std::make_unique<StatisticsWindow>();
    QEventLoop loop;
    QObject::connect(window.get(), &StatisticsWindow::Computed, &loop, &QEventLoop::quit);
    window->Open(QStringLiteral("BENCH"),
                 [&rounds](std::stop_token) { return ComputeStatistics(rounds, std::nullopt); });
    window->repaint();
    shownMs += double(clock.nsecsElapsed()) / 1e6;
    if (window->Counting()) loop.exec();
    window->repaint();
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["ms_to_window_shown"] = shownMs / double(state.iterations());
}
BENCHMARK(BM_StatisticsWindowOpen)
    ->ArgName("rounds")
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace durorave
