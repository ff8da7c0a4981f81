// Any text in the stake box: ReadStakeNumber must never crash and must agree
// with the standard library's own number reading (std::from_chars).
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "table/stake_number.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// The stake box's rule written with from_chars: blanks, a sign, a dollar
// sign, then decimal digits only, within 32 bits.
std::optional<int32_t> Expected(const std::string& text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return std::nullopt;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  if (i < text.size() && text[i] == '$') ++i;
  // from_chars would take a sign of its own; the box takes one only.
  if (i == text.size() || text[i] == '+' || text[i] == '-') return std::nullopt;
  uint64_t magnitude = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + i, end, magnitude, 10);
  if (error != std::errc() || stop != end) return std::nullopt;
  if (magnitude > (negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1)) return std::nullopt;
  const int64_t value =
      negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  return static_cast<int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using durorave::ReadStakeNumber;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<int32_t> value = ReadStakeNumber(text);
  Require(value == Expected(text));
  if (value) {
    // What the box shows after a stake is read back as the same stake.
    Require(ReadStakeNumber(std::to_string(*value)) == value);
    Require(ReadStakeNumber(" " + text) == value);
    // A dollar sign before the digits changes nothing.
    const size_t digits = text.find_first_of("0123456789");
    if (digits == 0 || text[digits - 1] != '$')
      Require(ReadStakeNumber(text.substr(0, digits) + "$" + text.substr(digits)) == value);
  }
  Require(!ReadStakeNumber(text + "G"));
  return 0;
}
