#include "records/password_storage.h"

#include <sodium.h>

#include <array>
#include <cstring>

#include "platform/platform_error.h"
#include "records/typed_text.h"

namespace durorave {

namespace {

using Salt = std::array<uint8_t, kPasswordSaltBytes>;
using Hash = std::array<uint8_t, kPasswordHashBytes>;

constexpr size_t kSaltOffset = 1;
constexpr size_t kHashOffset = kSaltOffset + kPasswordSaltBytes;
static_assert(kHashOffset + kPasswordHashBytes == 15, "salt and hash fill the field");
static_assert(sizeof kArgon2SaltTail - 1 + kPasswordSaltBytes == crypto_pwhash_argon2id_SALTBYTES,
              "the stored salt and its tail make Argon2id's salt");

// Picks libsodium's fastest code for this processor and opens its random
// source; safe to repeat, and from any thread.
void StartSodium() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw PlatformError("Cannot start libsodium for the password");
}

Hash Argon2id(const std::string& password, const Salt& salt, const PasswordHashing& hashing) {
  StartSodium();
  std::array<uint8_t, crypto_pwhash_argon2id_SALTBYTES> fullSalt{};
  std::memcpy(fullSalt.data(), salt.data(), salt.size());
  std::memcpy(fullSalt.data() + salt.size(), kArgon2SaltTail, sizeof kArgon2SaltTail - 1);
  std::array<uint8_t, crypto_pwhash_argon2id_BYTES_MIN> key{};
  // Fails only when the memory cannot be had.
  if (crypto_pwhash_argon2id(key.data(), key.size(), password.data(), password.size(),
                             fullSalt.data(), hashing.Argon2Passes, hashing.Argon2MemoryKiB * 1024,
                             crypto_pwhash_argon2id_ALG_ARGON2ID13) != 0)
    throw PlatformError("Cannot compute the password hash");
  Hash hash{};
  std::memcpy(hash.data(), key.data(), hash.size());
  sodium_memzero(key.data(), key.size());
  return hash;
}

// Whether the two equal-sized buffers hold the same bytes, in a time that
// does not depend on where they differ.
bool SameBytes(const void* a, const void* b, size_t size) {
  StartSodium();
  return sodium_memcmp(a, b, size) == 0;
}

Salt StoredSalt(const ShortString15& field) {
  Salt salt{};
  std::memcpy(salt.data(), field.Chars.data() + kSaltOffset, salt.size());
  return salt;
}

}  // namespace

std::string Encode(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) ^ 0x80);
  return out;
}

PasswordForm StoredPasswordForm(const ShortString15& field) {
  if (field.Length == 0) return PasswordForm::None;
  if (field.Length == 15) {
    const auto marker = static_cast<uint8_t>(field.Chars[0]);
    if (marker == kArgon2idPasswordMarker) return PasswordForm::Argon2id;
  }
  return PasswordForm::Encoded;
}

bool IsHashedPassword(const ShortString15& field) {
  return StoredPasswordForm(field) == PasswordForm::Argon2id;
}

void StorePassword(ShortString15& field, const std::string& password,
                   const PasswordHashing& hashing) {
  field.Chars.fill(0);
  field.Length = 0;
  if (password.empty()) return;
  Salt salt{};
  if (hashing.MakeSalt) {
    hashing.MakeSalt(salt.data(), salt.size());
  } else {
    StartSodium();
    randombytes_buf(salt.data(), salt.size());
  }
  const Hash hash = Argon2id(password, salt, hashing);
  field.Chars[0] = static_cast<char>(kArgon2idPasswordMarker);
  std::memcpy(field.Chars.data() + kSaltOffset, salt.data(), salt.size());
  std::memcpy(field.Chars.data() + kHashOffset, hash.data(), hash.size());
  field.Length = 15;
}

bool PasswordMatches(const ShortString15& field, const std::string& entered,
                     const PasswordHashing& hashing) {
  if (StoredPasswordForm(field) == PasswordForm::Argon2id) {
    // A stored password never exceeds 15 bytes, so a longer entry cannot be it.
    if (entered.empty() || entered.size() > 15) return false;
    const Hash hash = Argon2id(entered, StoredSalt(field), hashing);
    return SameBytes(hash.data(), field.Chars.data() + kHashOffset, hash.size());
  }
  const std::string expected = PasswordKey(Encode(field.Bytes()));
  if (expected.size() != entered.size()) return false;
  return expected.empty() || SameBytes(expected.data(), entered.data(), entered.size());
}

}  // namespace durorave
