#include "records/player_registry.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "core/shown_text.h"
#include "records/big5_text.h"

namespace durorave {

const std::string& RankTitle(int row) {
  // The titles and headers are fixed: the windows translate them by their text.
  static const std::array<std::string, 9> kTitles = {
      Zh("Game", "賭神").Form, Zh("Game", "賭聖").Form, Zh("Game", "賭王").Form,
      Zh("Game", "賭霸").Form, Zh("Game", "賭俠").Form, Zh("Game", "賭徒").Form,
      Zh("Game", "賭仔").Form, Zh("Game", "賭鬼").Form, Zh("Game", "賭屎").Form};
  return kTitles.at(static_cast<size_t>(row - 1));
}

const std::string& RankingHeader(int column) {
  static const std::array<std::string, 3> kHeaders = {
      Zh("Game", "級別").Form, Zh("Game", "名字").Form, Zh("Game", "勝:負").Form};
  return kHeaders.at(static_cast<size_t>(column));
}

void CalWinRate(PlayerRegistry& registry) {
  PlayerRecord& rec = registry.PlayerRecs[kCurrentPlayerSlot];
  const int32_t w = rec.Win;
  const int32_t l = rec.Loss;
  const int32_t d = l == 0 ? 1 : l;
  // The match count is a 32-bit sum, wrapping as such a sum does.
  const auto matches = static_cast<int32_t>(static_cast<uint32_t>(w) + static_cast<uint32_t>(l));
  const long double rate =
      static_cast<long double>(w) / d + static_cast<long double>(matches) * 0.001L;
  rec.WinRate = Real48::Round(rate);
}

void SortRec(PlayerRegistry& registry) {
  auto& recs = registry.PlayerRecs;
  for (int p = 2; p <= 10; ++p)
    for (int k = 10; k >= p; --k)
      if (recs[k].WinRate > recs[k - 1].WinRate) std::swap(recs[k], recs[k - 1]);
}

int32_t OneMore(int32_t count) { return count < INT32_MAX ? count + 1 : count; }

void PlayerLoss(PlayerRegistry& registry, int slot) {
  if (slot < 1 || slot > 10) throw std::out_of_range("PlayerLoss: no slot " + std::to_string(slot));
  registry.PlayerRecs[slot].Loss = OneMore(registry.PlayerRecs[slot].Loss);
}

int FindPlayerRank(const PlayerRegistry& registry, const std::string& name) {
  int rank = 10;
  if (name.empty()) return rank;
  for (int slot = 1; slot <= 9; ++slot)
    if (registry.PlayerRecs[slot].Name.Bytes() == name) rank = slot;
  return rank;
}

void ClearRec(PlayerRegistry& registry, int slot) {
  PlayerRecord& rec = registry.PlayerRecs.at(slot);
  rec.Name.Length = 0;
  rec.Win = rec.Loss = rec.Spare = 0;
  rec.WinRate = Real48();
  rec.Password.Length = 0;
}

void InitRecs(PlayerRegistry& registry) {
  for (int slot = 1; slot <= 9; ++slot) ClearRec(registry, slot);
}

Ranking DisplayRec(const PlayerRegistry& registry) {
  Ranking rows;
  for (int r = 1; r <= 9; ++r) {
    const PlayerRecord& rec = registry.PlayerRecs[r];
    rows[r - 1] = {RankTitle(r), Big5ToUtf8(rec.Name.Bytes()),
                   std::to_string(rec.Win) + ":" + std::to_string(rec.Loss)};
  }
  return rows;
}

Ranking RecordViewRanking(const PlayerRegistry& registry) {
  PlayerRegistry copy = registry;
  // The stored rate is the one the visit began with: the player stands
  // where this visit's wins and losses put them.
  CalWinRate(copy);
  SortRec(copy);
  return DisplayRec(copy);
}

}  // namespace durorave
