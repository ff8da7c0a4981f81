#include "table/player_statistics.h"

#include <algorithm>

#include "rules/hand_evaluation.h"

namespace durorave {

namespace {

// The round's cards at their table positions, as far as they are known.
DealtCardArray CardsOf(const HistoryRound& round) {
  DealtCardArray cards{};
  if (round.ComputerHole) cards[1] = *round.ComputerHole;
  cards[6] = round.PlayerHole;
  for (const HistoryStreet& street : round.Streets) {
    if (street.Number < 1 || street.Number > 4) continue;
    cards[1 + street.Number] = street.ComputerUp;
    cards[6 + street.Number] = street.PlayerUp;
  }
  return cards;
}

bool IsStake(MoveKind kind) {
  return kind == MoveKind::Bet || kind == MoveKind::Raise || kind == MoveKind::AllIn;
}

bool DealtToFifthCard(const HistoryRound& round) {
  return std::any_of(round.Streets.begin(), round.Streets.end(),
                     [](const HistoryStreet& street) { return street.Number == 4; });
}

void CountRound(PlayerStatistics& s, const HistoryRound& round) {
  ++s.Rounds;
  s.PotTotal += round.Pot;
  s.LargestPot = std::max(s.LargestPot, round.Pot);
  switch (round.Result) {
    case RoundResult::PlayerWins:
      ++s.WonAtShowdown;
      break;
    case RoundResult::ComputerWins:
      ++s.LostAtShowdown;
      break;
    case RoundResult::Tie:
      ++s.Ties;
      break;
    case RoundResult::ComputerFolded:
      ++s.WonByComputerFolding;
      break;
    case RoundResult::PlayerFolded:
    case RoundResult::InPlay:
      break;
  }
  for (const HistoryStreet& street : round.Streets)
    for (const HistoryMove& move : street.Moves) {
      if (move.Side == HandSide::Player && move.Kind == MoveKind::Fold && street.Number >= 1 &&
          street.Number <= 4) {
        ++s.Folds;
        ++s.FoldsOnStreet[street.Number - 1];
      }
      if (move.Side == HandSide::Computer && IsStake(move.Kind) && round.ComputerHole) {
        ++s.ComputerBetsSeen;
        if (BluffedOn(round, street.Number)) ++s.Bluffs;
      }
    }
  if (DealtToFifthCard(round)) {
    ++s.FiveCardRounds;
    const HandCategory made = ClassifyHand(CardsOf(round), kPlayerHand, 5).Category;
    ++s.HandsMade[static_cast<size_t>(made) - 1];
  }
}

}  // namespace

bool BluffedOn(const HistoryRound& round, int32_t street) {
  if (!round.ComputerHole || street < 1 || street > 4) return false;
  StreetAssessment assessment;
  // Street s is judged as the computer judged it: EvaluateStreet's k = s - 1.
  EvaluateStreet(CardsOf(round), street - 1, assessment);
  return assessment.WholeResult == HandOrder::SecondHigher;
}

PlayerStatistics ComputeStatistics(std::span<const HandHistory> visits, bool lastVisitOpen) {
  PlayerStatistics s;
  int32_t decided = 0;
  for (size_t v = 0; v < visits.size(); ++v) {
    const HandHistory& visit = visits[v];
    const bool newest = v + 1 == visits.size();
    for (size_t m = 0; m < visit.Matches.size(); ++m) {
      const HistoryMatch& match = visit.Matches[m];
      bool played = false;
      for (const HistoryRound& round : match.Rounds) {
        if (round.Result == RoundResult::InPlay) continue;
        played = true;
        CountRound(s, round);
        if (newest) s.VisitMoney.push_back(round.PlayerMoney);
      }
      if (!played) continue;
      ++s.Matches;
      const bool inPlay = newest && lastVisitOpen && m + 1 == visit.Matches.size();
      if (match.End == MatchEnd::ComputerBankrupt)
        ++s.MatchesWon;
      else if (match.End == MatchEnd::PlayerBankrupt || !inPlay)
        ++s.MatchesLost;
      else
        continue;
      ++decided;
      s.WinRate.push_back(double(s.MatchesWon) / decided);
    }
  }
  return s;
}

}  // namespace durorave
