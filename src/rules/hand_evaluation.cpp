#include "rules/hand_evaluation.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace durorave {

namespace {

bool Selected(CardSet set, int position) { return (set >> position) & 1; }

// A short list of ranks, kept off the heap: evaluation runs on every street.
struct RankRun {
  std::array<int32_t, 14> ranks{};
  size_t count = 0;
  void push_back(int32_t r) { ranks[count++] = r; }
  size_t size() const { return count; }
  bool empty() const { return count == 0; }
  int32_t operator[](size_t i) const { return ranks[i]; }
};

// Ranks with the given count, highest first.
RankRun RanksWithCount(const RankHistogram& h, int count) {
  RankRun run;
  for (int r = 14; r >= 2; --r)
    if (h[r - 1] == count) run.push_back(r);
  return run;
}

}  // namespace

RankHistogram CountRanks(const DealtCardArray& cards, CardSet set) {
  RankHistogram h{};
  for (int p = kFirstPosition; p <= kLastPosition; ++p) {
    const int32_t rank = cards[p].Rank;
    if (Selected(set, p) && rank >= 2 && rank <= 14) ++h[rank - 1];
  }
  h[0] = h[13];
  return h;
}

SuitHistogram CountSuits(const DealtCardArray& cards, CardSet set) {
  SuitHistogram h{};
  for (int p = kFirstPosition; p <= kLastPosition; ++p) {
    const int32_t suit = cards[p].Suit;
    if (Selected(set, p) && suit >= 1 && suit <= 4) ++h[suit - 1];
  }
  return h;
}

Groups FindGroups(const DealtCardArray& cards, CardSet set, int n) {
  const RankHistogram h = CountRanks(cards, set);
  const RankRun singles = RanksWithCount(h, 1);
  const RankRun pairs = RanksWithCount(h, 2);
  const RankRun threes = RanksWithCount(h, 3);
  const RankRun fours = RanksWithCount(h, 4);
  Groups g;
  auto fill = [&g](size_t from, const RankRun& ranks, size_t take) {
    for (size_t i = 0; i < take && i < ranks.size() && from + i < g.Ranks.size(); ++i)
      g.Ranks[from + i] = ranks[i];
  };

  if (!fours.empty()) {
    g.Fours = 1;
    g.Ranks = {fours[0], fours[0], fours[0], fours[0], g.Ranks[4]};
    fill(4, singles, 1);
  }
  if (!threes.empty()) {
    g.Threes = 1;
    g.Ranks[0] = g.Ranks[1] = g.Ranks[2] = threes[0];
    if (!pairs.empty()) {
      g.Pairs = 1;
      g.Ranks[3] = g.Ranks[4] = pairs[0];
    } else {
      fill(3, singles, 2);
    }
  } else if (!pairs.empty()) {
    g.Pairs = pairs.size() >= 2 ? 2 : 1;
    g.Ranks[0] = g.Ranks[1] = pairs[0];
    if (g.Pairs == 2) {
      g.Ranks[2] = g.Ranks[3] = pairs[1];
      fill(4, singles, 1);
    } else {
      fill(2, singles, 3);
    }
  }
  if (g.Pairs == 0 && g.Threes == 0 && g.Fours == 0) fill(0, singles, static_cast<size_t>(n));
  return g;
}

StraightRun FindStraight(const DealtCardArray& cards, CardSet set, int n) {
  StraightRun s;
  if (n < 4) return s;
  const RankHistogram h = CountRanks(cards, set);
  RankRun run;  // every value 1..14 held exactly once, rising
  for (int v = 1; v <= 14; ++v)
    if (h[v - 1] == 1) run.push_back(v);
  const size_t m = run.size();
  if (m < static_cast<size_t>(n)) return s;
  auto is = [&run](std::initializer_list<int32_t> values) {
    return run.size() == values.size() &&
           std::equal(values.begin(), values.end(), run.ranks.begin());
  };
  auto consecutive = [&run] {
    for (size_t i = 1; i < run.size(); ++i)
      if (run[i] != run[i - 1] + 1) return false;
    return true;
  };
  if (n == 5 && m == 6) {
    if (is({1, 2, 3, 4, 5, 14})) s = {true, {5, 4, 3, 2, 1}};
    if (is({1, 10, 11, 12, 13, 14})) s = {true, {14, 13, 12, 11, 10}};
  } else if (n == 4 && m == 5) {
    if (is({1, 2, 3, 4, 14})) s = {true, {14, 4, 3, 2, 0}};
    if (is({1, 11, 12, 13, 14})) s = {true, {14, 13, 12, 11, 0}};
  } else if (m == static_cast<size_t>(n) && consecutive()) {
    s.Found = true;
    for (size_t i = 0; i < m; ++i) s.Ranks[i] = run[i];
  }
  return s;
}

bool FindFlush(const DealtCardArray& cards, CardSet set, int n) {
  if (n < 4) return false;
  for (int32_t count : CountSuits(cards, set))
    if (count == n) return true;
  return false;
}

ClassifiedHand ClassifyHand(const DealtCardArray& cards, CardSet set, int n) {
  const Groups g = FindGroups(cards, set, n);
  const StraightRun s = FindStraight(cards, set, n);
  const bool flush = FindFlush(cards, set, n);
  using enum HandCategory;
  ClassifiedHand hand;
  const RankList* from = &g.Ranks;
  if (flush && s.Found) {
    hand.Category = StraightFlush;
    from = &s.Ranks;
  } else if (g.Fours == 1) {
    hand.Category = FourOfAKind;
  } else if (g.Threes == 1 && g.Pairs == 1) {
    hand.Category = FullHouse;
  } else if (flush) {
    hand.Category = Flush;
  } else if (s.Found) {
    hand.Category = Straight;
    from = &s.Ranks;
  } else if (g.Threes == 1) {
    hand.Category = ThreeOfAKind;
  } else if (g.Pairs == 2) {
    hand.Category = TwoPairs;
  } else if (g.Pairs == 1) {
    hand.Category = Pair;
  }
  for (int i = 0; i < n && i < 5; ++i) hand.Ranks[i] = (*from)[i];
  return hand;
}

Comparison CompareHands(HandCategory categoryA, HandCategory categoryB, int n,
                        const RankList& ranksA, const RankList& ranksB) {
  Comparison c;
  c.CategoryDiff = static_cast<int32_t>(categoryA) - static_cast<int32_t>(categoryB);
  if (categoryA != categoryB) {
    c.Result = categoryA > categoryB ? HandOrder::FirstHigher : HandOrder::SecondHigher;
    return c;
  }
  for (int i = 0; i < n && i < 5; ++i) {
    if (ranksA[i] != ranksB[i]) {
      c.Result = ranksA[i] > ranksB[i] ? HandOrder::FirstHigher : HandOrder::SecondHigher;
      return c;
    }
  }
  return c;
}

int32_t MaxRank(const RankList& ranks, int n) {
  int32_t best = 1;
  for (int i = 0; i < n && i < 5; ++i) {
    const int32_t r = ranks[i] == 1 ? 14 : ranks[i];
    if (r > best) best = r;
  }
  return best;
}

Real48 AvgRank(const RankList& ranks, int n) {
  int64_t sum = 0;
  for (int i = 0; i < n && i < 5; ++i) sum += ranks[i];
  return Real48::RoundQuotient(sum, n);
}

StreetEvaluation EvaluateStreet(const DealtCardArray& cards, int32_t k, StreetAssessment& a) {
  StreetEvaluation e;
  auto showsGroups = [](HandCategory category) {
    using enum HandCategory;
    return category == Pair || category == TwoPairs || category == ThreeOfAKind ||
           category == FullHouse || category == FourOfAKind;
  };
  if (k == 4) {
    e.ComputerUp = ClassifyHand(cards, kComputerHand, 5);
    e.PlayerUp = ClassifyHand(cards, kPlayerHand, 5);
    const Comparison c = CompareHands(e.ComputerUp.Category, e.PlayerUp.Category, 5,
                                      e.ComputerUp.Ranks, e.PlayerUp.Ranks);
    e.Result = c.Result;
    a.UpCategoryDiff = c.CategoryDiff;
    a.PlayerShowsGroups = showsGroups(e.PlayerUp.Category);
    return e;
  }
  if (k < 0 || k > 3) return e;

  const int u = k + 1;
  // Up-cards of each side: positions 2.. and 7..; the whole hand adds the hole card.
  const auto upCards = [u](int first) {
    CardSet set = 0;
    for (int p = first; p < first + u; ++p) set |= CardSet(1u << p);
    return set;
  };
  const CardSet computerUp = upCards(2);
  const CardSet playerUp = upCards(7);
  const CardSet computerWhole = CardSet(computerUp | (1u << 1));

  e.ComputerUp = ClassifyHand(cards, computerUp, u);
  e.PlayerUp = ClassifyHand(cards, playerUp, u);
  e.ComputerWhole = ClassifyHand(cards, computerWhole, u + 1);

  const Comparison up = CompareHands(e.ComputerUp.Category, e.PlayerUp.Category, u,
                                     e.ComputerUp.Ranks, e.PlayerUp.Ranks);
  const Comparison whole = CompareHands(e.ComputerWhole.Category, e.PlayerUp.Category, u,
                                        e.ComputerWhole.Ranks, e.PlayerUp.Ranks);
  e.Result = up.Result;
  a.UpResult = up.Result;
  a.UpCategoryDiff = up.CategoryDiff;
  a.WholeResult = whole.Result;
  a.WholeCategoryDiff = whole.CategoryDiff;
  a.PlayerShowsGroups = showsGroups(e.PlayerUp.Category);
  a.UpHighDiff = MaxRank(e.ComputerUp.Ranks, u) - MaxRank(e.PlayerUp.Ranks, u);
  a.WholeHighDiff = MaxRank(e.ComputerWhole.Ranks, u + 1) - MaxRank(e.PlayerUp.Ranks, u);
  a.WholeAvgDiff =
      Real48::Round(static_cast<long double>(AvgRank(e.ComputerWhole.Ranks, u + 1).Value()) -
                    AvgRank(e.PlayerUp.Ranks, u).Value());
  return e;
}

}  // namespace durorave
