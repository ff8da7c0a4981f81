#include "rules/hand_description.h"

#include <array>

namespace durorave {

std::string CategoryName(int32_t category) {
  static const std::array<const char*, 9> kNames = {
      "All Singles", "Pair", "Two Pairs", "三條", "蛇", "花", "Full House", "四條", "同花順"};
  if (category < 1 || category > 9) return {};
  return kNames[category - 1];
}

std::string RankText(const RankList& ranks, int n) {
  std::string text;
  for (int i = 0; i < n && i < 5; ++i) {
    const int32_t r = ranks[i];
    if (r == 1 || r == 14)
      text += "A ";
    else if (r >= 2 && r <= 10)
      text += std::to_string(r) + " ";
    else if (r == 11)
      text += "J ";
    else if (r == 12)
      text += "Q ";
    else if (r == 13)
      text += "K ";
  }
  if (!text.empty()) text.pop_back();
  return text;
}

void DescribeHand(TableWindow& window, int32_t category, const RankList& ranks, int n,
                  int32_t side) {
  const Control label = side == ComputerSide ? Control::LabelScore1 : Control::LabelScore2;
  const std::string rankText = RankText(ranks, n);
  if (category >= 1 && category <= 9) window.SetText(label, CategoryName(category));
  window.SetText(label, window.Text(label) + "\r" + rankText);
}

}  // namespace durorave
