#include "rules/hand_description.h"

#include <array>

#include "core/shown_text.h"

namespace durorave {

std::string CategoryName(HandCategory category) {
  static constexpr std::array<TextForm, 9> kNames = {
      Zh("Game", "All Singles"), Zh("Game", "Pair"), Zh("Game", "Two Pairs"),
      Zh("Game", "三條"),        Zh("Game", "蛇"),   Zh("Game", "花"),
      Zh("Game", "Full House"),  Zh("Game", "四條"), Zh("Game", "同花順")};
  const auto index = static_cast<size_t>(category) - 1;
  return index < kNames.size() ? kNames[index].Form : "";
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
