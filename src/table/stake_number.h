#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace durorave {

// The stake box's text as a whole number: spaces, an optional "+" or "-", an
// optional "$" for hexadecimal, then at least one digit, up to the end of the
// text. Anything else, or a number beyond 32 bits, is not a number.
std::optional<int32_t> ReadStakeNumber(const std::string& text);

}  // namespace durorave
