// Any bytes as the record file: loading them and everything the lobby and the
// record view then do with the records must neither crash nor misbehave.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "records/password_storage.h"
#include "records/player_registry.h"
#include "records/record_file.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace durorave;
  PlayerRegistry registry;
  const int loaded = LoadRecords(registry, data, size);
  Require(loaded == static_cast<int>(std::min<size_t>(size / sizeof(PlayerRecord), 10)));

  for (int slot = 1; slot <= 10; ++slot) {
    const PlayerRecord& rec = registry.PlayerRecs[slot];
    Require(rec.Name.Length <= 15 && rec.Password.Length <= 15);
    Require(std::isfinite(rec.WinRate.Value()));
    const int rank = FindPlayerRank(registry, rec.Name.Bytes());
    Require(rank >= 1 && rank <= 10);
  }
  const PasswordHashing hashing{
      .Argon2Passes = 1,
      .Argon2MemoryKiB = 8,
      .MakeSalt = [](uint8_t* salt, size_t n) { std::fill(salt, salt + n, 0); },
  };
  PasswordMatches(registry.PlayerRecs[1].Password, "ABC", hashing);
  PasswordMatches(registry.PlayerRecs[2].Password, registry.PlayerRecs[3].Name.Bytes(), hashing);

  const PlayerRegistry before = registry;
  const Ranking view = RecordViewRanking(registry);
  Require(std::memcmp(&before, &registry, sizeof registry) == 0);
  for (const RankingRow& row : view) Require(!row.Results.empty());
  DisplayRec(registry);
  CalWinRate(registry);
  SortRec(registry);
  for (int slot = 2; slot <= 10; ++slot)
    Require(!(registry.PlayerRecs[slot].WinRate > registry.PlayerRecs[slot - 1].WinRate));
  return 0;
}
