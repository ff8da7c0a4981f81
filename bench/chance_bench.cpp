// The player's chance at each street: the time to a figure shown, found
// beside the caller's thread as the table finds it, and the margin reached.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "core/deal.h"
#include "table/chance_display.h"

namespace durorave {
namespace {

// What the player sees of 64 deals once `streets` are on the table.
std::vector<SeenCards> Views(int streets) {
  GameState game;
  SeedRandom(game.Random, 45296790);
  game.ShowChances = true;
  game.RoundOpen = true;
  game.Cards.Streets = streets;
  std::vector<SeenCards> views;
  for (int i = 0; i < 64; ++i) {
    game.DealtCards = DealTenCards(game.Random);
    views.push_back(*SeenByPlayer(game));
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
