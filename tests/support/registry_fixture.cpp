#include "support/registry_fixture.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace durorave {

void SetPlayer(PlayerRegistry& registry, int slot, const std::string& name, int32_t win,
               int32_t loss, long double rate) {
  PlayerRecord& rec = registry.PlayerRecs[slot];
  rec.Name.Assign(name);
  rec.Win = win;
  rec.Loss = loss;
  rec.WinRate = Real48::Round(rate);
}

void SetRawBytes(ShortString15& field, const std::string& bytes) {
  std::copy(bytes.begin(), bytes.end(), field.Chars.begin());
  field.Length = static_cast<uint8_t>(bytes.size());
}

PasswordHashing QuickHashing() {
  return {
      .Argon2Passes = 1,
      .Argon2MemoryKiB = 8,
      .MakeSalt = [](uint8_t* salt, size_t size) { std::iota(salt, salt + size, uint8_t{1}); },
  };
}

std::vector<std::string> SlotNames(const PlayerRegistry& registry) {
  std::vector<std::string> names;
  for (int slot = 1; slot <= 10; ++slot) names.push_back(registry.PlayerRecs[slot].Name.Bytes());
  return names;
}

}  // namespace durorave
