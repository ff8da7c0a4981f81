#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "records/player_record.h"

namespace durorave {

// The old stored form of a password: every byte with its top bit flipped.
// Applying it twice gives the text back.
std::string Encode(const std::string& text);

// A hashed password fills the 16-byte Password field: length 15, a marker
// byte, 6 bytes of salt and the first 8 bytes of the derived key. The marker
// names the function and its costs, so that a stored hash never meets other
// costs than its own; stronger costs need a new marker. No encoded password
// starts with the marker: Big5-HKSCS text has no byte 0x81.
// Length 0 means no password; any other field holds the old encoded form.
//
// 0x01: Argon2id (v1.3, libsodium) with kArgon2Passes passes over
// kArgon2MemoryKiB of memory, one lane; its 16-byte salt is the stored 6
// followed by kArgon2SaltTail, its key 16 bytes of which the first 8 are kept.
// The strongest costs within about 100 ms for one check on the machine this
// was tuned on (docs/reliability.md).
constexpr uint8_t kArgon2idPasswordMarker = 0x01;
constexpr unsigned kArgon2Passes = 2;
constexpr size_t kArgon2MemoryKiB = 46 * 1024;
constexpr char kArgon2SaltTail[] = "Durorave:1";
constexpr size_t kPasswordSaltBytes = 6;
constexpr size_t kPasswordHashBytes = 8;

enum class PasswordForm { None, Encoded, Argon2id };
PasswordForm StoredPasswordForm(const ShortString15& field);

// The costs the marker stands for. Only tests and the fuzzer lower them, to
// run quickly; the game always uses the defaults.
struct PasswordHashing {
  unsigned Argon2Passes = kArgon2Passes;
  size_t Argon2MemoryKiB = kArgon2MemoryKiB;
  // Fills the salt; when empty, libsodium's randombytes_buf does.
  std::function<void(uint8_t* salt, size_t size)> MakeSalt;
};

// Stores password (Big5 bytes, at most 15, already trimmed and upper case) in
// today's form; an empty password clears the field. Bytes past the length are
// zeroed.
void StorePassword(ShortString15& field, const std::string& password,
                   const PasswordHashing& hashing);
// Whether entered (the EnteredPassword of what was typed) is the stored
// password, in either form. An encoded password is compared by its
// PasswordKey: the first program cut it at its 15th byte whatever stood
// there, a space or half a character, which no entry could match. The
// comparison takes the same time whatever bytes differ.
bool PasswordMatches(const ShortString15& field, const std::string& entered,
                     const PasswordHashing& hashing);
// Whether the field holds today's form. A password in an older form is stored
// again (StorePassword) after its next correct entry.
bool IsHashedPassword(const ShortString15& field);

}  // namespace durorave
