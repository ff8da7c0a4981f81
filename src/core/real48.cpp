#include "core/real48.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace durorave {

namespace {
constexpr uint64_t kHidden = uint64_t{1} << 39;
constexpr uint64_t kCarry = uint64_t{1} << 40;
}  // namespace

// value = significand40 * 2^(exponent - 40), significand40 in [2^39, 2^40].
Real48 Real48::FromParts(bool negative, int exponent, uint64_t significand40) {
  if (significand40 == kCarry) {
    significand40 = kHidden;
    ++exponent;
  }
  // significand40 / 2^39 is 1.f, so value = 1.f * 2^(exponent - 1).
  const int biased = exponent - 1 + 129;
  if (biased < 1) return Real48();
  if (biased > 255) throw std::overflow_error("Floating point overflow");
  const uint64_t fraction = significand40 - kHidden;
  std::array<uint8_t, 6> b{};
  b[0] = static_cast<uint8_t>(biased);
  for (int i = 0; i < 5; ++i) b[1 + i] = static_cast<uint8_t>(fraction >> (8 * i));
  if (negative) b[5] |= 0x80;
  return Real48(b);
}

Real48 Real48::Round(long double value) {
  if (value == 0 || std::isnan(value)) return Real48();
  if (std::isinf(value)) throw std::overflow_error("Floating point overflow");
  int exponent = 0;
  const long double mantissa = std::frexp(std::fabs(value), &exponent);  // [0.5, 1)
  // A long double carries 64 bits, so scaling by 2^40 and rounding is exact.
  const auto significand = static_cast<uint64_t>(std::round(std::ldexp(mantissa, 40)));
  return FromParts(value < 0, exponent, significand);
}

Real48 Real48::RoundQuotient(int64_t num, int64_t den) {
  if (num == 0) return Real48();
  const bool negative = (num < 0) != (den < 0);
  uint64_t n = static_cast<uint64_t>(std::llabs(num));
  const uint64_t d = static_cast<uint64_t>(std::llabs(den));
  // The means and win rates stored here are small ratios; anything wider
  // than the exact path can hold goes through long double.
  if (n >= (uint64_t{1} << 23) || d >= (uint64_t{1} << 23))
    return Round(static_cast<long double>(num) / den);
  // Scale n so that n / d lies in [2^39, 2^40), then round on the remainder.
  int shift = 0;
  while (n / d < kHidden) {
    n <<= 1;
    ++shift;
  }
  uint64_t q = n / d;
  const uint64_t r = n % d;
  if (2 * r >= d) ++q;
  // value = q * 2^-shift = q * 2^(exponent - 40)
  return FromParts(negative, 40 - shift, q);
}

double Real48::Value() const {
  if (bytes_[0] == 0) return 0.0;
  uint64_t fraction = 0;
  for (int i = 4; i >= 0; --i) fraction = (fraction << 8) | bytes_[1 + i];
  fraction &= kHidden - 1;
  const double magnitude =
      std::ldexp(static_cast<double>(kHidden + fraction), bytes_[0] - 129 - 39);
  return (bytes_[5] & 0x80) ? -magnitude : magnitude;
}

}  // namespace durorave
