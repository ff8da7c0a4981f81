#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace durorave {

// Names and passwords are Big5-HKSCS bytes in the record file and UTF-8 text
// everywhere else. Bytes that are not valid Big5-HKSCS decode as U+FFFD.
std::string Big5ToUtf8(const std::string& big5);
// Empty when some character has no Big5-HKSCS code.
std::optional<std::string> Utf8ToBig5(const std::string& utf8);

// The longest start of big5 that has at most limit bytes and does not split
// a two-byte character.
std::string CutBig5(const std::string& big5, size_t limit);

}  // namespace durorave
