#pragma once

#include <array>
#include <cstdint>

#include "core/card.h"
#include "core/real48.h"
#include "rules/street_assessment.h"

namespace durorave {

// A set of table positions: bit p selects position p (1..10).
using CardSet = uint16_t;
constexpr CardSet kComputerHand = 62;  // positions 1..5
constexpr CardSet kPlayerHand = 1984;  // positions 6..10

// The numbers are the categories' order and what the driver reports.
enum class HandCategory : int32_t {
  AllSingles = 1,
  Pair,
  TwoPairs,
  ThreeOfAKind,
  Straight,
  Flush,
  FullHouse,
  FourOfAKind,
  StraightFlush,
};

// Tie-break key, compared from slot 0. Only the first n slots mean anything.
using RankList = std::array<int32_t, 5>;
// Counter r - 1 counts rank r (2..14); counter 0 repeats the aces as rank 1.
using RankHistogram = std::array<int32_t, 14>;
using SuitHistogram = std::array<int32_t, 4>;

struct Groups {
  int32_t Pairs = 0;
  int32_t Threes = 0;
  int32_t Fours = 0;
  RankList Ranks{};
};

struct StraightRun {
  bool Found = false;
  RankList Ranks{};
};

struct ClassifiedHand {
  HandCategory Category = HandCategory::AllSingles;
  RankList Ranks{};
};

struct Comparison {
  HandOrder Result = HandOrder::Equal;
  int32_t CategoryDiff = 0;
};

RankHistogram CountRanks(const DealtCardArray& cards, CardSet set);
SuitHistogram CountSuits(const DealtCardArray& cards, CardSet set);
Groups FindGroups(const DealtCardArray& cards, CardSet set, int n);
StraightRun FindStraight(const DealtCardArray& cards, CardSet set, int n);
bool FindFlush(const DealtCardArray& cards, CardSet set, int n);
ClassifiedHand ClassifyHand(const DealtCardArray& cards, CardSet set, int n);
Comparison CompareHands(HandCategory categoryA, HandCategory categoryB, int n,
                        const RankList& ranksA, const RankList& ranksB);
// Highest of the first n slots, a 1 counting as 14.
int32_t MaxRank(const RankList& ranks, int n);
// Mean of the first n slots, rounded to the six-byte real.
Real48 AvgRank(const RankList& ranks, int n);

// What a street's evaluation gives the round flow, besides the assessment.
struct StreetEvaluation {
  HandOrder Result = HandOrder::Equal;  // the up-cards: First is the computer
  ClassifiedHand ComputerUp;
  ClassifiedHand PlayerUp;
  ClassifiedHand ComputerWhole;
};

// Compares the cards that show once street k + 1 is dealt (k = 4: both whole
// hands) and fills the assessment. k outside 0..4 changes nothing.
StreetEvaluation EvaluateStreet(const DealtCardArray& cards, int32_t k,
                                StreetAssessment& assessment);

}  // namespace durorave
