#include <benchmark/benchmark.h>

#include <vector>

#include "core/deal.h"
#include "core/random_source.h"
#include "rules/hand_evaluation.h"

namespace durorave {
namespace {

std::vector<DealtCardArray> Deals(int count) {
  RandomSource random;
  SeedRandom(random, 45296789);
  std::vector<DealtCardArray> deals;
  for (int i = 0; i < count; ++i) deals.push_back(DealTenCards(random));
  return deals;
}

void BM_ClassifyHand(benchmark::State& state) {
  const auto deals = Deals(1024);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ClassifyHand(deals[i++ & 1023], kPlayerHand, 5));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClassifyHand);

void BM_EvaluateStreet(benchmark::State& state) {
  const auto deals = Deals(1024);
  StreetAssessment assessment;
  size_t i = 0;
  for (auto _ : state) {
    const auto street = static_cast<int32_t>(i % 5);
    benchmark::DoNotOptimize(EvaluateStreet(deals[i++ & 1023], street, assessment));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateStreet);

}  // namespace
}  // namespace durorave
