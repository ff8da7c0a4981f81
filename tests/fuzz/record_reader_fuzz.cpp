// Any bytes as the record file: loading them and everything the lobby and the
// record view then do with the records must neither crash nor misbehave. The
// same bytes, behind a marker's header, as the table visit marker: a visit
// closed from it leaves the ten slots ranked.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "records/password_storage.h"
#include "records/player_registry.h"
#include "records/record_file.h"
#include "records/visit_marker.h"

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

  // The input, cut or filled with zeros to a marker's size, behind its
  // header: read back as written once read.
  std::string file = "DVVISIT\x01";
  file.append(reinterpret_cast<const char*>(data), std::min(size, kVisitMarkerBytes - 8));
  file.resize(kVisitMarkerBytes, '\0');
  const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
  const std::optional<VisitMarker> marker = VisitMarkerFromBytes(bytes, file.size());
  Require(marker.has_value() == (static_cast<uint8_t>(file.back()) <= 1));
  if (marker) {
    const auto written = VisitMarkerBytes(*marker);
    Require(VisitMarkerFromBytes(written.data(), written.size()) == marker);
    PlayerRegistry base;
    LoadRecords(base, marker->Base.data(), marker->Base.size());
    Require(IsCutShort(base, *marker) == (RecordFileBytes(base) == marker->Base));
    CloseCutShortVisit(base, *marker);
    Require(base.PlayerRecs[1].Name.Length <= 15);
    for (int slot = 2; slot <= 10; ++slot)
      Require(!(base.PlayerRecs[slot].WinRate > base.PlayerRecs[slot - 1].WinRate));
  }
  return 0;
}
