#include "records/password_storage.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>

#include "platform/platform_error.h"

namespace durorave {

namespace {

using Salt = std::array<uint8_t, kPasswordSaltBytes>;
using Hash = std::array<uint8_t, kPasswordHashBytes>;

Hash Derive(const std::string& password, const Salt& salt, int iterations) {
  Hash hash{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                        static_cast<int>(salt.size()), iterations, EVP_sha256(),
                        static_cast<int>(hash.size()), hash.data()) != 1)
    throw PlatformError("Cannot compute the password hash");
  return hash;
}

constexpr size_t kSaltOffset = 1;
constexpr size_t kHashOffset = kSaltOffset + kPasswordSaltBytes;
static_assert(kHashOffset + kPasswordHashBytes == 15, "salt and hash fill the field");

}  // namespace

std::string Encode(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) ^ 0x80);
  return out;
}

bool IsHashedPassword(const ShortString15& field) {
  return field.Length == 15 && static_cast<uint8_t>(field.Chars[0]) == kHashedPasswordMarker;
}

void StorePassword(ShortString15& field, const std::string& password,
                   const PasswordHashing& hashing) {
  field.Chars.fill(0);
  field.Length = 0;
  if (password.empty()) return;
  Salt salt{};
  if (hashing.MakeSalt) {
    hashing.MakeSalt(salt.data(), salt.size());
  } else if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) {
    throw PlatformError("Cannot draw a random salt for the password");
  }
  const Hash hash = Derive(password, salt, hashing.Iterations);
  field.Chars[0] = static_cast<char>(kHashedPasswordMarker);
  for (size_t i = 0; i < salt.size(); ++i)
    field.Chars[kSaltOffset + i] = static_cast<char>(salt[i]);
  for (size_t i = 0; i < hash.size(); ++i)
    field.Chars[kHashOffset + i] = static_cast<char>(hash[i]);
  field.Length = 15;
}

bool PasswordMatches(const ShortString15& field, const std::string& entered,
                     const PasswordHashing& hashing) {
  if (IsHashedPassword(field)) {
    // A stored password never exceeds 15 bytes, so a longer entry cannot be it.
    if (entered.empty() || entered.size() > 15) return false;
    Salt salt{};
    Hash stored{};
    for (size_t i = 0; i < salt.size(); ++i)
      salt[i] = static_cast<uint8_t>(field.Chars[kSaltOffset + i]);
    for (size_t i = 0; i < stored.size(); ++i)
      stored[i] = static_cast<uint8_t>(field.Chars[kHashOffset + i]);
    const Hash hash = Derive(entered, salt, hashing.Iterations);
    return CRYPTO_memcmp(hash.data(), stored.data(), hash.size()) == 0;
  }
  const std::string expected = Encode(field.Bytes());
  if (expected.size() != entered.size()) return false;
  return expected.empty() || CRYPTO_memcmp(expected.data(), entered.data(), entered.size()) == 0;
}

}  // namespace durorave
