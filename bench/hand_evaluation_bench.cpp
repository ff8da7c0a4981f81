#include <benchmark/benchmark.h>

#include <vector>

#include "rules/hand_evaluation.h"
#include "table/deal.h"
#include "table/random_source.h"

namespace durorave {
namespace {

// Dealing needs a window; this one ignores everything.
class NoWindow : public TableWindow {
 public:
  void SetVisible(Control, bool) override {}
  bool IsVisible(Control) const override { return false; }
  void SetText(Control, const std::string&) override {}
  std::string Text(Control) const override { return {}; }
  void SetCardFaceUp(int, bool) override {}
  bool IsCardFaceUp(int) const override { return false; }
  void SetCardValue(int, TCardValue) override {}
  void SetCardSuit(int, TCardSuit) override {}
  void SetMenuEnabled(MenuItem, bool) override {}
  void SetMenuChecked(MenuItem, bool) override {}
  bool IsMenuChecked(MenuItem) const override { return false; }
  void SetMenuCaption(MenuItem, const std::string&) override {}
  std::string MenuCaption(MenuItem) const override { return {}; }
  void RepaintAndPause(int) override {}
  bool Ask(MessageKind, const std::string&) override { return false; }
  bool ScreenIs640Wide() const override { return false; }
  void SetMaximized(bool) override {}
  void MinimizeApplication() override {}
  void ShowHelpContents() override {}
  void ShowAboutBox() override {}
  void ShowRecordView(const Ranking&) override {}
  void ReleaseTable() override {}
};

std::vector<DealtCardArray> Deals(int count) {
  GameState game;
  NoWindow window;
  FillCardTables(game);
  SeedRandom(game.Random, 45296789);
  std::vector<DealtCardArray> deals;
  for (int i = 0; i < count; ++i) {
    DealCards(game, window);
    deals.push_back(game.DealtCards);
  }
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
