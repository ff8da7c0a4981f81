#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace durorave {

// The stake box's text as a whole number: spaces, an optional "+" or "-", an
// optional "$", then at least one decimal digit, up to the end of the text.
// The box sits right of the caption "加注 $", so a "$" typed before the
// digits is the dollar sign: "$100" is 100. Anything else, or a number beyond
// 32 bits, is not a number.
std::optional<int32_t> ReadStakeNumber(const std::string& text);

}  // namespace durorave
