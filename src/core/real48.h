#pragma once

#include <array>
#include <compare>
#include <cstdint>

namespace durorave {

// The six-byte real of the record file and of the computer's average-rank
// term: exponent byte biased by 129 (0 means zero), a 39-bit fraction with
// the low byte first, and the sign in the top bit of the last byte.
// Significands are rounded to 40 bits, to nearest, halves away from zero.
class Real48 {
 public:
  constexpr Real48() = default;
  static constexpr Real48 FromBytes(const std::array<uint8_t, 6>& bytes) { return Real48(bytes); }

  // Rounds value once to a 40-bit significand. Values below the smallest
  // normal store as zero; values above the largest throw std::overflow_error.
  static Real48 Round(long double value);
  // The exact quotient num / den rounded once (den != 0).
  static Real48 RoundQuotient(int64_t num, int64_t den);

  constexpr const std::array<uint8_t, 6>& Bytes() const { return bytes_; }
  // Exact: every stored value is a double.
  double Value() const;

  friend bool operator==(const Real48& a, const Real48& b) { return a.Value() == b.Value(); }
  friend std::partial_ordering operator<=>(const Real48& a, const Real48& b) {
    return a.Value() <=> b.Value();
  }

 private:
  constexpr explicit Real48(const std::array<uint8_t, 6>& bytes) : bytes_(bytes) {}
  static Real48 FromParts(bool negative, int exponent, uint64_t significand40);

  std::array<uint8_t, 6> bytes_{};
};

}  // namespace durorave
