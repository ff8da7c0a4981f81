#include "core/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace durorave {
namespace {

using Bytes = std::array<uint8_t, 6>;

struct Real48Case {
  long double value;
  Bytes bytes;
  double stored;
};

class Real48Encoding : public ::testing::TestWithParam<Real48Case> {};

// Worked by hand: value = 2^(e - 129) x (1 + f / 2^39), f in bytes 1..5 low first.
TEST_P(Real48Encoding, RoundsToFortyBitsAndReadsBackExactly) {
  const Real48 r = Real48::Round(GetParam().value);
  EXPECT_EQ(r.Bytes(), GetParam().bytes);
  EXPECT_EQ(Real48::FromBytes(GetParam().bytes).Value(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Real48Encoding,
    ::testing::Values(
        Real48Case{0.0L, {0, 0, 0, 0, 0, 0}, 0.0}, Real48Case{1.0L, {129, 0, 0, 0, 0, 0}, 1.0},
        Real48Case{-1.0L, {129, 0, 0, 0, 0, 0x80}, -1.0},
        Real48Case{2.5L, {130, 0, 0, 0, 0, 0x20}, 2.5},
        // 0.001 = 2^-10 x 1.024: f = round(0.024 x 2^39) = round(13194139533.312) = 0x3_126E_978D.
        Real48Case{
            0.001L, {119, 0x8D, 0x97, 0x6E, 0x12, 0x03}, (0x8000000000 + 0x3126E978D) * 0x1p-49},
        // 3.004 = 2 x 1.502: f = round(0.502 x 2^39) = 275977418571.776 -> 275977418572 =
        // 0x40_4189_374C.
        Real48Case{
            3.004L, {130, 0x4C, 0x37, 0x89, 0x41, 0x40}, (0x8000000000 + 0x404189374C) * 0x1p-38},
        // 5.005 = 4 x 1.25125: f = round(0.25125 x 2^39) = 138126148239.36 -> 0x20_28F5_C28F.
        Real48Case{
            5.005L, {131, 0x8F, 0xC2, 0xF5, 0x28, 0x20}, (0x8000000000 + 0x2028F5C28F) * 0x1p-37},
        // Just below 2, nearer 2 than any 40-bit value: the carry raises the exponent.
        Real48Case{2.0L - 0x1p-45L, {130, 0, 0, 0, 0, 0}, 2.0}));

TEST(Real48, HalvesRoundAwayFromZero) {
  // 1 + 2^-40 lies halfway between 1 and 1 + 2^-39.
  EXPECT_EQ(Real48::Round(1.0L + 0x1p-40L).Value(), 1.0 + 0x1p-39);
  EXPECT_EQ(Real48::Round(-1.0L - 0x1p-40L).Value(), -1.0 - 0x1p-39);
}

TEST(Real48, StoredRatesKeepTheirOrder) {
  EXPECT_GT(Real48::Round(3.004L), Real48::Round(3.003L));
  EXPECT_GT(Real48::Round(2.006L), Real48::Round(2.003L));
}

TEST(Real48, QuotientIsRoundedOnce) {
  EXPECT_EQ(Real48::RoundQuotient(20, 3).Value(), Real48::Round(20.0L / 3.0L).Value());
  EXPECT_LT(Real48::RoundQuotient(20, 3).Value(), 20.0 / 3.0);
  EXPECT_EQ(Real48::RoundQuotient(-7, 2).Value(), -3.5);
  EXPECT_EQ(Real48::RoundQuotient(0, 5).Value(), 0.0);
}

TEST(Real48, ExtremesUnderflowToZeroAndOverflowThrows) {
  EXPECT_EQ(Real48::Round(0x1p-140L).Bytes(), Bytes{});
  EXPECT_THROW(Real48::Round(0x1p+130L), std::overflow_error);
  // Every byte pattern reads as a finite number.
  EXPECT_TRUE(std::isfinite(Real48::FromBytes({255, 255, 255, 255, 255, 255}).Value()));
}

}  // namespace
}  // namespace durorave
