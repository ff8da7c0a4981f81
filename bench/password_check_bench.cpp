#include <benchmark/benchmark.h>

#include "records/password_storage.h"

namespace durorave {
namespace {

// One check of a right entry against a stored hash at the game's iteration
// count: the wait a player has at the password prompt.
void BM_PasswordCheck(benchmark::State& state) {
  const PasswordHashing hashing;
  ShortString15 field;
  StorePassword(field, "SECRET", hashing);
  for (auto _ : state) benchmark::DoNotOptimize(PasswordMatches(field, "SECRET", hashing));
}
BENCHMARK(BM_PasswordCheck)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace durorave
