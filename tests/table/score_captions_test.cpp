#include "table/score_captions.h"

#include <gtest/gtest.h>

#include "support/card_notation.h"
#include "table/table_display.h"

namespace durorave {
namespace {

struct DescribeCase {
  const char* hand;
  const char* caption;
};

class DescribeExamples : public ::testing::TestWithParam<DescribeCase> {};

TEST_P(DescribeExamples, NamesTheCategoryOverTheRanksInTieBreakOrder) {
  const ClassifiedHand hand = test::Classify(GetParam().hand);
  const int n = static_cast<int>((std::string_view(GetParam().hand).size() + 1) / 3);
  TableDisplay shown;
  DescribeHand(shown, hand.Category, hand.Ranks, n, HandSide::Player);
  EXPECT_EQ(shown[Control::LabelScore2].Text.Chinese(), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Hands, DescribeExamples,
                         ::testing::Values(DescribeCase{"Qd", "All Singles\rQ"},
                                           DescribeCase{"9c 4c 4s 9d", "Two Pairs\r9 9 4 4"},
                                           DescribeCase{"5c 6d 7h 8s", "蛇\r5 6 7 8"},
                                           DescribeCase{"5h 8h Th 2h", "花\r10 8 5 2"},
                                           DescribeCase{"Jc Jd Jh 3s 3c", "Full House\rJ J J 3 3"},
                                           DescribeCase{"2s 3s 4s 5s As", "同花順\r5 4 3 2 A"},
                                           DescribeCase{"Ac 2d 3h 4s", "蛇\rA 4 3 2"},
                                           DescribeCase{"7c 7d Ah 9s", "Pair\r7 7 A 9"},
                                           DescribeCase{"Kc Kd Kh 2s", "三條\rK K K 2"},
                                           DescribeCase{"Kc Kd Kh Ks", "四條\rK K K K"}));

TEST(DescribeHand, WritesTheComputerSideIntoTheUpperLabel) {
  TableDisplay shown;
  DescribeHand(shown, HandCategory::Pair, RankList{7, 7}, 2, HandSide::Computer);
  EXPECT_EQ(shown[Control::LabelScore1].Text.Chinese(), "Pair\r7 7");
  EXPECT_EQ(shown[Control::LabelScore2].Text.Chinese(), "");
}

TEST(DescribeHand, UnknownCategoryKeepsTheCaptionAndUnknownRanksAreSkipped) {
  TableDisplay shown;
  shown[Control::LabelScore2].Text = Plain("Old");
  DescribeHand(shown, static_cast<HandCategory>(0), RankList{15, 3, 0}, 3, HandSide::Player);
  EXPECT_EQ(shown[Control::LabelScore2].Text.Chinese(), "Old\r3");
}

}  // namespace
}  // namespace durorave
