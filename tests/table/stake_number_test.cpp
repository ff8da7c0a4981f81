#include "table/stake_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace durorave {
namespace {

struct NumberCase {
  std::string text;
  std::optional<int32_t> number;  // empty: not a number
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StakeNumber : public ::testing::TestWithParam<NumberCase> {};

// Spaces, an optional sign, an optional dollar sign, then decimal digits to
// the end of the text.
TEST_P(StakeNumber, ReadsSpacesSignDollarAndDecimalDigits) {
  EXPECT_EQ(ReadStakeNumber(GetParam().text), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Plain, StakeNumber,
    ::testing::Values(NumberCase{"100", 100}, NumberCase{"0", 0}, NumberCase{"007", 7},
                      NumberCase{"  12", 12}, NumberCase{"+7", 7}, NumberCase{"-5", -5},
                      NumberCase{"-0", 0}, NumberCase{" -5", -5}, NumberCase{"", std::nullopt},
                      NumberCase{"   ", std::nullopt}, NumberCase{"12 ", std::nullopt},
                      NumberCase{"1 2", std::nullopt}, NumberCase{"- 5", std::nullopt},
                      NumberCase{"+-5", std::nullopt}, NumberCase{"--5", std::nullopt},
                      NumberCase{"abc", std::nullopt}, NumberCase{"12a", std::nullopt},
                      NumberCase{"1e3", std::nullopt}, NumberCase{"1.5", std::nullopt},
                      NumberCase{"\t12", std::nullopt}, NumberCase{"１２", std::nullopt}));

// The stake box sits right of "加注 $": a "$" typed before the digits is
// the dollar sign, never a hexadecimal prefix.
INSTANTIATE_TEST_SUITE_P(
    Dollar, StakeNumber,
    ::testing::Values(NumberCase{"$100", 100}, NumberCase{"$10", 10}, NumberCase{"$0", 0},
                      NumberCase{"  $12", 12}, NumberCase{"+$7", 7}, NumberCase{"-$5", -5},
                      NumberCase{" -$5", -5}, NumberCase{"$0100", 100},
                      // The digits follow the "$" at once, and the sign comes first.
                      NumberCase{"$ 100", std::nullopt}, NumberCase{"$-5", std::nullopt},
                      NumberCase{"$+5", std::nullopt}, NumberCase{"- $5", std::nullopt},
                      NumberCase{"$", std::nullopt}, NumberCase{" $", std::nullopt},
                      NumberCase{"-$", std::nullopt}, NumberCase{"$$5", std::nullopt},
                      NumberCase{"100$", std::nullopt}, NumberCase{"1$00", std::nullopt},
                      // Hexadecimal digits are letters like any other.
                      NumberCase{"$abc", std::nullopt}, NumberCase{"$1F", std::nullopt},
                      NumberCase{"$a", std::nullopt}, NumberCase{"$0x10", std::nullopt}));

// Beyond 32 bits is not a number; the stake box (five characters) never gets
// there, a caller without it may.
INSTANTIATE_TEST_SUITE_P(Range, StakeNumber,
                         ::testing::Values(NumberCase{"2147483647", 2147483647},
                                           NumberCase{"2147483648", std::nullopt},
                                           NumberCase{"-2147483648", -2147483647 - 1},
                                           NumberCase{"-2147483649", std::nullopt},
                                           NumberCase{"$2147483647", 2147483647},
                                           NumberCase{"-$2147483648", -2147483647 - 1},
                                           NumberCase{"$2147483648", std::nullopt},
                                           NumberCase{"00000000000000000002147483647", 2147483647},
                                           NumberCase{"99999999999999999999", std::nullopt}));

}  // namespace
}  // namespace durorave
