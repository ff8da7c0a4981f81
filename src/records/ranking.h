#pragma once

#include <array>
#include <string>

namespace durorave {

// One visible row of the ranking grid (rows 1..9), as UTF-8 text.
struct RankingRow {
  std::string Title;
  std::string Name;
  std::string Results;  // wins ":" losses, as in "3:12"
};

using Ranking = std::array<RankingRow, 9>;

}  // namespace durorave
