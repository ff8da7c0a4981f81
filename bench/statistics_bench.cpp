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

#include "core/deal.h"
#include "core/random_source.h"
#include "records/hand_store.h"
#include "records/player_statistics.h"

namespace durorave {
namespace {

constexpr int kRoundsPerMatch = 10;

// A round as play leaves one: dealt from the game's own deck, one to four
// streets with a bet and a follow each, and a result of every kind.
HistoryRound MadeUpRound(RandomSource& random, int32_t match, int32_t number) {
  const DealtCardArray cards = DealTenCards(random);
  HistoryRound round;
  round.Match = match;
  round.Number = number;
  round.Ante = 5;
  round.DealSeed = random.State;
  round.PlayerHole = cards[6];
  round.ComputerHoleDealt = cards[1];
  const int32_t streets = 1 + Random(random, 4);
  for (int32_t s = 1; s <= streets; ++s) {
    HistoryStreet street{
        .Number = s, .ComputerUp = cards[1 + s], .PlayerUp = cards[6 + s], .Moves = {}};
    street.Moves.push_back({.Side = HandSide::Computer,
                            .Kind = MoveKind::Bet,
                            .Amount = 50,
                            .Said = {},
                            .Pot = 110,
                            .ComputerMoney = 9945,
                            .PlayerMoney = 9995});
    street.Moves.push_back({.Side = HandSide::Player,
                            .Kind = MoveKind::Follow,
                            .Amount = 50,
                            .Said = {},
                            .Pot = 160,
                            .ComputerMoney = 9945,
                            .PlayerMoney = 9945});
    round.Streets.push_back(street);
  }
  round.Result = static_cast<RoundResult>(1 + Random(random, 5));
  if (round.Result != RoundResult::PlayerFolded) round.ComputerHole = cards[1];
  round.Pot = 10 + 100 * streets;
  round.PlayerMoney = number == kRoundsPerMatch ? 0 : 10000 + Random(random, 2000) - 1000;
  round.ComputerMoney = 20000 - round.PlayerMoney;
  return round;
}

// `count` rounds of one player: matches of ten rounds, visits of five matches.
std::vector<StoredRound> MadeUpRounds(int count) {
  RandomSource random{12345};
  std::vector<StoredRound> rounds;
  rounds.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int32_t match = i / kRoundsPerMatch;
    rounds.push_back({.Player = 1,
                      .PlayerName = "BENCH",
                      .Visit = 1 + match / 5,
                      .Time = i,
                      .Round = MadeUpRound(random, match % 5 + 1, i % kRoundsPerMatch + 1)});
  }
  return rounds;
}

void BM_StatisticsOfRounds(benchmark::State& state) {
  const std::vector<StoredRound> rounds = MadeUpRounds(static_cast<int>(state.range(0)));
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
    for (const StoredRound& round : MadeUpRounds(count)) {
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
  const StatisticsRequest request{.PlayerName = "BENCH", .AtTable = false};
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
