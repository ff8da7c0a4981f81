#pragma once

#include <string>

namespace durorave {

// What the edit boxes of the registration dialog accept. Texts are UTF-8;
// limits count the bytes of the text's Big5-HKSCS form.
constexpr size_t kNameFieldBytes = 15;
// As many as a record stores; leading spaces, trimmed off, do not count.
constexpr size_t kPasswordFieldBytes = 15;

// Removes leading and trailing spaces (0x20 only; tabs and other blanks stay).
std::string TrimSpaces(const std::string& text);

// The text of EdName after typing typed at the end of current: a character
// without a Big5-HKSCS code, or one that would take the text past 15 bytes,
// is refused and typing goes on with the next.
std::string TypedName(const std::string& typed, const std::string& current = "");
// The text of EdPassword after typing typed at the end of current: letters
// a..z become upper case, and characters are refused as for EdName beyond
// 15 bytes after the leading spaces.
std::string TypedPassword(const std::string& typed, const std::string& current = "");

// A password as it is stored and compared (Big5-HKSCS bytes): letters a..z
// in upper case, no spaces at either end, at most 15 bytes cut on a character
// boundary.
std::string PasswordKey(const std::string& big5);
// The password an entry in the registration field or the password prompt
// stands for: the entry as the registration field takes it (TypedPassword),
// then its PasswordKey. Registration stores it and the prompt compares it, so
// a password opens with the keys that made it.
std::string EnteredPassword(const std::string& utf8);

}  // namespace durorave
