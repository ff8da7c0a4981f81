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

// A password is stored as PBKDF2-HMAC-SHA256 inside the 16-byte Password
// field: length 15, a marker byte 0x00 (no encoded password starts with it,
// since no typed byte is 0x80), 6 bytes of salt and the first 8 bytes of the
// derived key. Length 0 means no password; any other field holds the old form.
constexpr uint8_t kHashedPasswordMarker = 0x00;
constexpr size_t kPasswordSaltBytes = 6;
constexpr size_t kPasswordHashBytes = 8;
// About 70 ms for one check on the machine this was tuned on. Stored hashes
// do not record the count, so changing it locks every hashed password out.
constexpr int kPasswordIterations = 300000;

struct PasswordHashing {
  int Iterations = kPasswordIterations;
  // Fills the salt; when empty, OpenSSL's RAND_bytes does.
  std::function<void(uint8_t* salt, size_t size)> MakeSalt;
};

// Stores password (Big5 bytes, at most 15, already trimmed and upper case);
// an empty password clears the field. Bytes past the length are zeroed.
void StorePassword(ShortString15& field, const std::string& password,
                   const PasswordHashing& hashing);
// Whether entered (Big5 bytes, exactly as typed) is the stored password, in
// either form. The comparison takes the same time whatever bytes differ.
bool PasswordMatches(const ShortString15& field, const std::string& entered,
                     const PasswordHashing& hashing);
bool IsHashedPassword(const ShortString15& field);

}  // namespace durorave
