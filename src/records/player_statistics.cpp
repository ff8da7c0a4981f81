#include "records/player_statistics.h"

#include <algorithm>

#include "rules/hand_evaluation.h"

namespace durorave {

namespace {

// The round's cards at their table positions, as far as they were dealt.
DealtCardArray CardsOf(const HistoryRound& round, const Card& computerHole) {
  DealtCardArray cards{};
  cards[1] = computerHole;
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
    const HandCategory made =
        ClassifyHand(CardsOf(round, round.ComputerHoleDealt), kPlayerHand, 5).Category;
    ++s.HandsMade[static_cast<size_t>(made) - 1];
  }
}

// A match's end as its last round's bankrolls tell it: the table ends a
// match when a side has nothing left once the pot is divided.
enum class MatchOutcome { Won, Lost, Unfinished };

MatchOutcome OutcomeOf(const HistoryRound& last) {
  if (last.PlayerMoney <= 0) return MatchOutcome::Lost;
  if (last.ComputerMoney <= 0) return MatchOutcome::Won;
  return MatchOutcome::Unfinished;
}

}  // namespace

bool BluffedOn(const HistoryRound& round, int32_t street) {
  if (!round.ComputerHole || street < 1 || street > 4) return false;
  StreetAssessment assessment;
  // The computer decides on street s with EvaluateStreet's k = s - 1.
  EvaluateStreet(CardsOf(round, *round.ComputerHole), street - 1, assessment);
  return assessment.WholeResult == HandOrder::SecondHigher;
}

PlayerStatistics ComputeStatistics(std::span<const StoredRound> rounds,
                                   std::optional<VisitId> openVisit) {
  PlayerStatistics s;
  const std::optional<VisitId> seriesVisit = openVisit ? openVisit
                                             : rounds.empty()
                                                 ? std::nullopt
                                                 : std::optional<VisitId>(rounds.back().Visit);
  int32_t decided = 0;
  // A match is the run of decided rounds with one visit and match number.
  for (size_t i = 0; i < rounds.size();) {
    const StoredRound& first = rounds[i];
    const HistoryRound* last = nullptr;
    size_t end = i;
    for (; end < rounds.size() && rounds[end].Visit == first.Visit &&
           rounds[end].Round.Match == first.Round.Match;
         ++end) {
      const HistoryRound& round = rounds[end].Round;
      if (round.Result == RoundResult::InPlay) continue;
      CountRound(s, round);
      if (rounds[end].Visit == seriesVisit) s.VisitMoney.push_back(round.PlayerMoney);
      last = &round;
    }
    const bool inPlay = openVisit && first.Visit == *openVisit && end == rounds.size();
    i = end;
    if (!last) continue;
    ++s.Matches;
    const MatchOutcome outcome = OutcomeOf(*last);
    if (outcome == MatchOutcome::Won)
      ++s.MatchesWon;
    else if (outcome == MatchOutcome::Lost || !inPlay)
      ++s.MatchesLost;
    else
      continue;
    ++decided;
    s.WinRate.push_back(double(s.MatchesWon) / decided);
  }
  return s;
}

PlayerStatistics ReadStatistics(const HandStore& store, const StatisticsRequest& request) {
  if (request.Unplayed) return {};
  const std::optional<StoredPlayer> player = store.FindCurrentPlayer(request.PlayerName);
  if (!player) return {};
  std::optional<VisitId> openVisit;
  if (request.AtTable) {
    const std::vector<StoredVisit> visits = store.Visits(player->Id);
    if (!visits.empty()) openVisit = visits.back().Id;
  }
  const std::vector<StoredRound> rounds = store.ReadRounds({.Player = player->Id, .Visit = {}});
  return ComputeStatistics(rounds, openVisit);
}

}  // namespace durorave
