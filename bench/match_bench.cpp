#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "scripted_matches.h"

namespace durorave::bench {
namespace {

// Whole matches through the game's logic; the argument is the player's stake.
void BM_WholeMatch(benchmark::State& state) {
  const std::string stake = std::to_string(state.range(0));
  ScriptedMatches matches(stake.c_str());
  int64_t clicks = 0;
  int64_t played = 0;
  for (auto _ : state) {
    clicks += matches.PlayMatch();
    ++played;
  }
  if (matches.Money() != 20000) state.SkipWithError("the money no longer adds up to 20000");
  state.SetItemsProcessed(played);
  state.counters["clicks_per_match"] =
      benchmark::Counter(static_cast<double>(clicks) / static_cast<double>(played));
  state.counters["rounds_per_match"] =
      benchmark::Counter(static_cast<double>(matches.Rounds()) / static_cast<double>(played));
}
BENCHMARK(BM_WholeMatch)->ArgName("stake")->Arg(100)->Arg(500)->Arg(2000)->MinTime(2.0);

}  // namespace
}  // namespace durorave::bench
