// The lobby's background drawn at the screen's size, as the lobby does
// before its first paint can show it.
#include <benchmark/benchmark.h>

#include "ui/lobby_picture.h"

namespace durorave {
namespace {

void BM_LobbyPicture(benchmark::State& state) {
  const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(DrawLobbyPicture(size));
}
BENCHMARK(BM_LobbyPicture)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Args({960, 540})
    ->Args({480, 270})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace durorave
