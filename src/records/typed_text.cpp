#include "records/typed_text.h"

#include <vector>

#include "records/big5_text.h"

namespace durorave {

namespace {

// Splits UTF-8 text into characters. A malformed byte stands alone, so that
// the Big5 conversion refuses it.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t width = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + width > text.size()) width = 1;
    out.push_back(text.substr(i, width));
    i += width;
  }
  return out;
}

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The text's length in bytes, not counting leading spaces.
size_t BytesAfterLeadingSpaces(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? 0 : text.size() - first;
}

// Appends the characters of typed one by one, each only if it is no control
// character (an edit box takes none) and the whole text still converts to
// Big5-HKSCS within limit bytes (for a password, after its leading spaces).
// Converting the whole text rather than each character keeps HKSCS's
// two-character codes intact.
std::string Type(const std::string& typed, std::string text, size_t limit, bool password) {
  for (std::string ch : Characters(typed)) {
    if (ch.size() == 1 && (static_cast<unsigned char>(ch[0]) < 0x20 || ch[0] == 0x7F)) continue;
    if (password && ch.size() == 1) ch[0] = UpperCase(ch[0]);
    const std::optional<std::string> big5 = Utf8ToBig5(text + ch);
    if (big5 && (password ? BytesAfterLeadingSpaces(*big5) : big5->size()) <= limit) text += ch;
  }
  return text;
}

}  // namespace

std::string TrimSpaces(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string TypedName(const std::string& typed, const std::string& current) {
  return Type(typed, current, kNameFieldBytes, false);
}

std::string TypedPassword(const std::string& typed, const std::string& current) {
  return Type(typed, current, kPasswordFieldBytes, true);
}

std::string PasswordKey(const std::string& big5) {
  std::string key = big5;
  // The second byte of a two-byte character may be a letter's code: only
  // single-byte characters change case.
  for (size_t i = 0; i < key.size(); ++i) {
    const auto byte = static_cast<unsigned char>(key[i]);
    if (byte >= 0x81 && byte <= 0xFE)
      ++i;
    else
      key[i] = UpperCase(key[i]);
  }
  // The cut may end on a space.
  return TrimSpaces(CutBig5(TrimSpaces(key), kPasswordFieldBytes));
}

std::string EnteredPassword(const std::string& utf8) {
  // The field's rule leaves only characters with a Big5-HKSCS code.
  return PasswordKey(Utf8ToBig5(TypedPassword(utf8)).value_or(""));
}

}  // namespace durorave
