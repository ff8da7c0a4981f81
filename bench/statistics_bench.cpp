// A player of years: the statistics of 100,000 stored rounds, added up from
// rounds in memory and read from a hand database of that size, as the
// statistics window's background job does.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "played_rounds.h"
#include "records/hand_store.h"
#include "records/player_statistics.h"

namespace durorave {
namespace {

void BM_StatisticsOfRounds(benchmark::State& state) {
  const std::vector<StoredRound> rounds =
      bench::PlayedStoredRounds(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ComputeStatistics(rounds, std::nullopt));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StatisticsOfRounds)->ArgName("rounds")->Arg(100000)->Unit(benchmark::kMillisecond);

// The database, made once per run: one transaction per round, as play keeps them.
struct BenchDatabase {
  std::filesystem::path dir = MadeFolder();
  std::string path = (dir / kHandStoreFileName).string();
  static std::filesystem::path MadeFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "durorave-bench-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("no folder for the bench's database");
    return name;
  }
  ~BenchDatabase() { std::filesystem::remove_all(dir); }
  explicit BenchDatabase(int count) {
    HandStore store(path);
    const PlayerId player = store.CurrentPlayer("BENCH");
    VisitId visit = 0;
    int64_t visitOf = 0;
    for (const StoredRound& round : bench::PlayedStoredRounds(count)) {
      if (round.Visit != visitOf) {
        visitOf = round.Visit;
        visit = store.BeginVisit(player, round.Time);
      }
      store.StoreRound(visit, round.Time, round.Round);
    }
  }
};

void BM_StatisticsFromDatabase(benchmark::State& state) {
  static BenchDatabase database(static_cast<int>(state.range(0)));
  const HandStore store(database.path);
  const StatisticsRequest request{.PlayerName = "BENCH", .AtTable = false, .Unplayed = false};
  for (auto _ : state) {
    const PlayerStatistics statistics = ReadStatistics(store, request);
    if (statistics.Rounds != state.range(0)) state.SkipWithError("rounds lost");
    benchmark::DoNotOptimize(statistics);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["db_bytes_per_round"] = benchmark::Counter(
      double(std::filesystem::file_size(database.path)) / double(state.range(0)));
}
BENCHMARK(BM_StatisticsFromDatabase)
    ->ArgName("rounds")
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace durorave
