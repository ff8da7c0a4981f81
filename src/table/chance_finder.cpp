#include "table/chance_finder.h"

#include <utility>

namespace durorave {

ChanceFinder::ChanceFinder(PostToOwner post, std::function<void()> ended, ChanceBudget budget)
    : post_(std::move(post)), ended_(std::move(ended)), budget_(budget) {}

std::optional<WinChance> ChanceFinder::Figure(const SeenCards& seen) {
  if (job_.Pending() && job_.Ended() && working_ == seen) {
    figure_ = job_.Take();
    found_ = seen;
  }
  if (found_ == seen) return figure_;
  if (!job_.Pending() || working_ != seen) {
    working_ = seen;
    job_.Start(
        [seen, budget = budget_](std::stop_token stop) { return ChanceToWin(seen, budget, stop); },
        post_, ended_);
  }
  return std::nullopt;
}

void ChanceFinder::Stop() { job_.Stop(); }

}  // namespace durorave
