// The player's chance at each street: the time to a figure shown, found
// beside the caller's thread as the table finds it, and the margin reached.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "core/deal.h"
#include "core/random_source.h"
#include "table/cards_shown.h"
#include "table/chance_finder.h"

namespace durorave {
namespace {

// What the player sees of 64 deals once `streets` are on the table.
std::vector<SeenCards> Views(int streets) {
  RandomSource random;
  SeedRandom(random, 45296790);
  std::vector<SeenCards> views;
  for (int i = 0; i < 64; ++i) {
    const DealtCardArray deal = DealTenCards(random);
    SeenCards seen;
    for (int p = 6; p <= kLastPosition; ++p)
      if (StreetOfPosition(p) <= streets) seen.Own.push_back(deal[static_cast<size_t>(p)]);
    for (int p = 2; p <= 5; ++p)
      if (StreetOfPosition(p) <= streets) seen.Opponent.push_back(deal[static_cast<size_t>(p)]);
    views.push_back(seen);
  }
  return views;
}

// From the request to the figure taken on the requesting thread, with the
// game's budget; the counters are the figures' margin in points and the
// share found exactly.
void BM_TimeToFigure(benchmark::State& state) {
  const std::vector<SeenCards> views = Views(static_cast<int>(state.range(0)));
  std::mutex mutex;
  std::condition_variable told;
  bool ended = false;
  ChanceFinder finder([](std::function<void()> call) { call(); },
                      [&] {
                        std::lock_guard lock(mutex);
                        ended = true;
                        told.notify_all();
                      });
  double margins = 0;
  double exact = 0;
  size_t i = 0;
  for (auto _ : state) {
    const SeenCards& seen = views[i++ % views.size()];
    {
      std::lock_guard lock(mutex);
      ended = false;
    }
    std::optional<WinChance> figure = finder.Figure(seen);
    if (!figure) {
      std::unique_lock lock(mutex);
      told.wait(lock, [&] { return ended; });
      lock.unlock();
      figure = finder.Figure(seen);
    }
    margins += figure->Margin * 100;
    exact += figure->Exact;
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["margin_points"] = margins / runs;
  state.counters["exact"] = exact / runs;
}
BENCHMARK(BM_TimeToFigure)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace durorave
