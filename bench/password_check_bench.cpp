#include <benchmark/benchmark.h>

#include <string>

#include "records/password_storage.h"

namespace durorave {
namespace {

// One check of a right entry against a stored password at the game's costs:
// the wait a player has at the password prompt. The argument is the stored
// form: today's Argon2id, or the PBKDF2 form still checked in old records.
void BM_PasswordCheck(benchmark::State& state) {
  const PasswordHashing hashing;
  ShortString15 field;
  StorePassword(field, "SECRET", hashing);
  if (state.range(0) == 0) {
    // The PBKDF2 form: marker 0x00, the same salt bytes, a hash that does not
    // match, which costs the same to find out.
    field.Chars[0] = static_cast<char>(kPbkdf2PasswordMarker);
    state.SetLabel("PBKDF2-HMAC-SHA256, 300000 iterations");
  } else {
    state.SetLabel("Argon2id, " + std::to_string(hashing.Argon2MemoryKiB / 1024) + " MiB, " +
                   std::to_string(hashing.Argon2Passes) + " pass(es)");
  }
  for (auto _ : state) benchmark::DoNotOptimize(PasswordMatches(field, "SECRET", hashing));
}
BENCHMARK(BM_PasswordCheck)
    ->ArgName("argon2id")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace durorave
