#include "table/score_captions.h"

#include <array>

#include "rules/hand_description.h"

namespace durorave {

namespace {

// Each category's caption, its name over the ranks.
constexpr std::array<TextForm, 9> kCaptions = {
    Zh("Game", "All Singles\r%1"), Zh("Game", "Pair\r%1"), Zh("Game", "Two Pairs\r%1"),
    Zh("Game", "三條\r%1"),        Zh("Game", "蛇\r%1"),   Zh("Game", "花\r%1"),
    Zh("Game", "Full House\r%1"),  Zh("Game", "四條\r%1"), Zh("Game", "同花順\r%1")};

}  // namespace

void DescribeHand(TableDisplay& shown, HandCategory category, const RankList& ranks, int n,
                  HandSide side) {
  const Control label = side == HandSide::Computer ? Control::LabelScore1 : Control::LabelScore2;
  const auto index = static_cast<size_t>(category) - 1;
  if (index < kCaptions.size()) {
    shown[label].Text = kCaptions[index].With(RankText(ranks, n));
    return;
  }
  // A category without a name keeps the caption, the ranks below it.
  shown[label].Text = {"%1\r%2", {shown[label].Text.Chinese(), RankText(ranks, n)}};
}

}  // namespace durorave
