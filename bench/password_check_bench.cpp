#include <benchmark/benchmark.h>

#include <string>

#include "records/password_storage.h"

namespace durorave {
namespace {

// One check of a right entry against a stored password at the game's costs:
// the wait a player has at the password prompt.
void BM_PasswordCheck(benchmark::State& state) {
  const PasswordHashing hashing;
  ShortString15 field;
  StorePassword(field, "SECRET", hashing);
  state.SetLabel("Argon2id, " + std::to_string(hashing.Argon2MemoryKiB / 1024) + " MiB, " +
                 std::to_string(hashing.Argon2Passes) + " pass(es)");
  for (auto _ : state) benchmark::DoNotOptimize(PasswordMatches(field, "SECRET", hashing));
}
BENCHMARK(BM_PasswordCheck)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace durorave
