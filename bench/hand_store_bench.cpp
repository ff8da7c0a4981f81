#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "played_rounds.h"
#include "records/hand_store.h"
#include "records/round_keeper.h"

namespace durorave::bench {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kRounds = 100'000;
constexpr int64_t kRoundsPerVisit = 100;
constexpr int kPlayers = 20;

// A player of years: 100,000 rounds in visits of 100 by 20 players, made
// once a run on a memory disk (its syncs cost nothing), then copied to the
// real disk beside the other files the bench makes. DURORAVE_BENCH_DB, when
// set, names where a copy is left for the window measurements.
// The bench's folder on the disk, removed with what is in it at the end.
struct BenchFolder {
  fs::path path = fs::temp_directory_path() / ("durorave-bench-" + std::to_string(getpid()));
  BenchFolder() { fs::create_directories(path); }
  ~BenchFolder() {
    std::error_code error;
    fs::remove_all(path, error);
  }
};

const std::string& LargeDatabase() {
  static const BenchFolder folder;
  static const std::string path = [] {
    const fs::path made = fs::path("/dev/shm") / ("durorave-bench-" + std::to_string(getpid()));
    fs::create_directories(made);
    const std::string source = (made / kHandStoreFileName).string();
    {
      HandStore store(source);
      const std::vector<HistoryRound>& rounds = PlayedRounds();
      std::vector<PlayerId> players;
      for (int p = 0; p < kPlayers; ++p)
        players.push_back(store.RegisterPlayer("PLAYER" + std::to_string(p), p));
      VisitId visit = 0;
      for (int64_t n = 0; n < kRounds; ++n) {
        if (n % kRoundsPerVisit == 0)
          visit = store.BeginVisit(players[static_cast<size_t>(n / kRoundsPerVisit) % kPlayers], n);
        HistoryRound round = rounds[static_cast<size_t>(n) % rounds.size()];
        round.Match = static_cast<int32_t>(n % kRoundsPerVisit / 10 + 1);
        round.Number = static_cast<int32_t>(n % 10 + 1);
        store.StoreRound(visit, n, round);
      }
    }
    const std::string copy = (folder.path / kHandStoreFileName).string();
    fs::copy_file(source, copy, fs::copy_options::overwrite_existing);
    if (const char* keep = std::getenv("DURORAVE_BENCH_DB"))
      fs::copy_file(source, keep, fs::copy_options::overwrite_existing);
    fs::remove_all(made);
    return copy;
  }();
  return path;
}

void CountBytesPerRound(benchmark::State& state, const std::string& path) {
  const HandStore store(path);
  state.counters["bytes_per_round"] =
      static_cast<double>(fs::file_size(path)) / static_cast<double>(kRounds);
}

// What the window's thread pays for a round: the hand-over to the keeper,
// whose job writes it meanwhile (waited for outside the time measured).
void BM_KeepRound(benchmark::State& state) {
  RoundKeeper keeper(LargeDatabase());
  keeper.BeginVisit("PLAYER1", false);
  keeper.WaitUntilWritten();
  const std::vector<HistoryRound>& rounds = PlayedRounds();
  int32_t number = 0;
  for (auto _ : state) {
    HistoryRound round = rounds[static_cast<size_t>(number) % rounds.size()];
    round.Number = ++number;
    keeper.Keep(round);
    state.PauseTiming();
    keeper.WaitUntilWritten();
    state.ResumeTiming();
  }
  if (keeper.TakeNotice()) state.SkipWithError("the rounds were not kept");
}
BENCHMARK(BM_KeepRound)->Iterations(300);

// What the keeper's job pays for a round: its transaction, flushed to disk.
void BM_StoreRound(benchmark::State& state) {
  HandStore store(LargeDatabase());
  const VisitId visit = store.BeginVisit(store.CurrentPlayer("PLAYER2"), 0);
  const std::vector<HistoryRound>& rounds = PlayedRounds();
  int32_t number = 0;
  for (auto _ : state) {
    HistoryRound round = rounds[static_cast<size_t>(number) % rounds.size()];
    round.Number = ++number;
    store.StoreRound(visit, 0, round);
  }
  CountBytesPerRound(state, LargeDatabase());
}
BENCHMARK(BM_StoreRound)->Iterations(300)->Unit(benchmark::kMillisecond);

// Opening the large database, as the keeper's job does at a run's first visit.
void BM_OpenStore(benchmark::State& state) {
  const std::string& path = LargeDatabase();
  for (auto _ : state) {
    HandStore store(path);
    benchmark::DoNotOptimize(store.Path());
  }
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);

// Reading back: one visit's rounds, one player's, every round.
void BM_ReadRounds(benchmark::State& state) {
  const HandStore store(LargeDatabase());
  RoundFilter filter;
  if (state.range(0) == 0) filter.Visit = 500;
  if (state.range(0) == 1) filter.Player = 3;
  size_t read = 0;
  for (auto _ : state) read = store.ReadRounds(filter).size();
  state.counters["rounds"] = static_cast<double>(read);
}
BENCHMARK(BM_ReadRounds)
    ->ArgName("visit_player_all")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace durorave::bench
