#include "core/shown_text.h"

#include <gtest/gtest.h>

namespace durorave::test {
namespace {

struct FillCase {
  const char* form;
  std::vector<std::string> values;
  const char* text;
};

class FillInCase : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillInCase, PutsTheValuesInOnce) {
  EXPECT_EQ(FillIn(GetParam().form, GetParam().values), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillInCase,
    ::testing::Values(FillCase{"好，我跟", {}, "好，我跟"},
                      FillCase{"我下注 $%1\r輪到你", {"552"}, "我下注 $552\r輪到你"},
                      FillCase{"%2 then %1", {"a", "b"}, "b then a"},
                      // A value is not read for markers of its own.
                      FillCase{"%1 話事", {"%1%2"}, "%1%2 話事"},
                      // A marker without its value, and a lone "%", stay.
                      FillCase{"%1 and %2", {"x"}, "x and %2"}, FillCase{"100%", {"x"}, "100%"},
                      FillCase{"%0%", {}, "%0%"}));

TEST(ShownText, PlainShowsItsTextAsItIs) {
  EXPECT_EQ(Plain("ANN %1").Chinese(), "ANN %1");
  EXPECT_EQ(Plain("").Chinese(), "");
}

TEST(ShownText, MarkedFormsCarryTheirValues) {
  const ShownText said = Zh("Game", "跟 $%1").With(std::string("50"));
  EXPECT_EQ(said.Form, "跟 $%1");
  EXPECT_EQ(said.Values, std::vector<std::string>{"50"});
  EXPECT_EQ(said.Chinese(), "跟 $50");
  const ShownText fixed = Zh("Game", "開始牌局");
  EXPECT_TRUE(fixed.Values.empty());
}

}  // namespace
}  // namespace durorave::test
