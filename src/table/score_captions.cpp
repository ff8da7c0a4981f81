#include "table/score_captions.h"

#include "rules/hand_description.h"

namespace durorave {

void DescribeHand(TableDisplay& shown, HandCategory category, const RankList& ranks, int n,
                  HandSide side) {
  const Control label = side == HandSide::Computer ? Control::LabelScore1 : Control::LabelScore2;
  const std::string name = CategoryName(category);
  // A category without a name keeps the caption's first line.
  shown[label].Text = (name.empty() ? shown[label].Text : name) + "\r" + RankText(ranks, n);
}

}  // namespace durorave
