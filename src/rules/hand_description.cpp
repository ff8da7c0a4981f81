#include "rules/hand_description.h"

#include <array>

namespace durorave {

std::string CategoryName(HandCategory category) {
  static const std::array<const char*, 9> kNames = {
      "All Singles", "Pair", "Two Pairs", "三條", "蛇", "花", "Full House", "四條", "同花順"};
  const auto index = static_cast<size_t>(category) - 1;
  return index < kNames.size() ? kNames[index] : "";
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

}  // namespace durorave
