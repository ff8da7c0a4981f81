#pragma once

#include <string>

namespace durorave {

// What the edit boxes of the registration dialog accept. Texts are UTF-8;
// limits count the bytes of the text's Big5-HKSCS form.
constexpr size_t kNameFieldBytes = 15;
constexpr size_t kPasswordFieldBytes = 20;

// Removes leading and trailing spaces (0x20 only; tabs and other blanks stay).
std::string TrimSpaces(const std::string& text);

// The text of EdName after typing typed at the end of current: a character
// without a Big5-HKSCS code, or one that would take the text past 15 bytes,
// is refused and typing goes on with the next.
std::string TypedName(const std::string& typed, const std::string& current = "");
// The text of EdPassword after typing typed at the end of current: letters
// a..z become upper case, and characters are refused as for EdName beyond
// 20 bytes.
std::string TypedPassword(const std::string& typed, const std::string& current = "");

}  // namespace durorave
