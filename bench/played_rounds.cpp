#include "played_rounds.h"

#include "scripted_matches.h"

namespace durorave::bench {

namespace {
constexpr int32_t kMatchesPerVisit = 5;
}  // namespace

const std::vector<HistoryRound>& PlayedRounds() {
  static const std::vector<HistoryRound> rounds = [] {
    std::vector<HistoryRound> played;
    for (const char* stake : {"100", "500", "2000"}) {
      ScriptedMatches matches(stake);
      for (int match = 0; match < 100; ++match) {
        matches.PlayMatch();
        for (const HistoryRound& round : matches.History().Matches.front().Rounds)
          played.push_back(round);
      }
    }
    return played;
  }();
  return rounds;
}

std::vector<StoredRound> PlayedStoredRounds(int count) {
  const std::vector<HistoryRound>& played = PlayedRounds();
  std::vector<StoredRound> rounds;
  rounds.reserve(static_cast<size_t>(count));
  int32_t match = 0;
  for (int i = 0; i < count; ++i) {
    HistoryRound round = played[static_cast<size_t>(i) % played.size()];
    if (round.Number == 1 || match == 0) ++match;
    round.Match = (match - 1) % kMatchesPerVisit + 1;
    rounds.push_back({.Player = 1,
                      .PlayerName = "BENCH",
                      .Visit = 1 + (match - 1) / kMatchesPerVisit,
                      .Time = i,
                      .Round = round});
  }
  return rounds;
}

}  // namespace durorave::bench
