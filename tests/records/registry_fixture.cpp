#include "records/registry_fixture.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>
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
  return {.Argon2Passes = 1,
          .Argon2MemoryKiB = 8,
          .Iterations = 1000,
          .MakeSalt = [](uint8_t* salt, size_t size) { std::iota(salt, salt + size, uint8_t{1}); }};
}

void StorePbkdf2Password(ShortString15& field, const std::string& password,
                         const PasswordHashing& hashing) {
  std::array<uint8_t, kPasswordSaltBytes> salt{};
  hashing.MakeSalt(salt.data(), salt.size());
  std::array<uint8_t, kPasswordHashBytes> hash{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                        static_cast<int>(salt.size()), hashing.Iterations, EVP_sha256(),
                        static_cast<int>(hash.size()), hash.data()) != 1)
    throw std::runtime_error("PBKDF2 failed");
  field.Chars.fill(0);
  field.Chars[0] = static_cast<char>(kPbkdf2PasswordMarker);
  std::copy(salt.begin(), salt.end(), field.Chars.begin() + 1);
  std::copy(hash.begin(), hash.end(), field.Chars.begin() + 1 + salt.size());
  field.Length = 15;
}

std::vector<std::string> SlotNames(const PlayerRegistry& registry) {
  std::vector<std::string> names;
  for (int slot = 1; slot <= 10; ++slot) names.push_back(registry.PlayerRecs[slot].Name.Bytes());
  return names;
}

}  // namespace durorave
