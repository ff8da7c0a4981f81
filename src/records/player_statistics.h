#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "records/hand_store.h"

namespace durorave {

// What a player's stored rounds add up to: the figures and the series the
// statistics window shows. Only decided rounds count.
struct PlayerStatistics {
  int32_t Rounds = 0;
  // Matches with a decided round, and those decided: by a bankruptcy, or
  // left unfinished when the visit closed, which counts as lost as in the
  // ranking.
  int32_t Matches = 0;
  int32_t MatchesWon = 0;
  int32_t MatchesLost = 0;

  int32_t WonAtShowdown = 0;
  int32_t WonByComputerFolding = 0;
  int32_t LostAtShowdown = 0;
  int32_t Ties = 0;
  // The player's folds, and on which street (1..4, index street - 1).
  int32_t Folds = 0;
  std::array<int32_t, 4> FoldsOnStreet{};

  int64_t PotTotal = 0;
  int32_t LargestPot = 0;

  // The player's money after each round of one visit (see ComputeStatistics).
  std::vector<int32_t> VisitMoney;
  // Matches won over matches decided, after each decided match of all visits.
  std::vector<double> WinRate;

  // The category of the player's five cards (index category - 1) in each
  // round dealt to its fifth card, whatever happened after.
  std::array<int32_t, 9> HandsMade{};
  int32_t FiveCardRounds = 0;

  // The computer's bets, raises and all-ins in rounds whose hole card the
  // player saw, and which of them were bluffs (see BluffedOn).
  int32_t ComputerBetsSeen = 0;
  int32_t Bluffs = 0;

  double AveragePot() const { return Rounds == 0 ? 0.0 : double(PotTotal) / Rounds; }

  friend bool operator==(const PlayerStatistics&, const PlayerStatistics&) = default;
};

// One player's rounds as the hand database reads them, oldest first.
// `openVisit`: the visit still at the table, whose match in play is not
// decided yet and whose money is the series; without one, the newest
// round's visit is the series' and every visit is over.
PlayerStatistics ComputeStatistics(std::span<const StoredRound> rounds,
                                   std::optional<VisitId> openVisit);

// Whose statistics a window asks for: the newest registration of a name
// (UTF-8), and whether that player is at the table, its newest visit open.
// A registration no visit has started yet is no player of the database:
// it has played nothing, whoever had the name before.
struct StatisticsRequest {
  std::string PlayerName;
  bool AtTable = false;
  bool Unplayed = false;
  friend bool operator==(const StatisticsRequest&, const StatisticsRequest&) = default;
};

// The requested player's rounds read from the store and added up; nothing
// for a name the store has never met. Throws HandStoreError as reading does.
PlayerStatistics ReadStatistics(const HandStore& store, const StatisticsRequest& request);

// Whether the computer bluffed with a stake on `street` (1..4) of a round
// whose hole card the player saw: its hole and up-cards then ranked below the
// player's up-cards then, the only cards of the player's it could see, as the
// game's own street evaluation (EvaluateStreet) compared them for its decision.
bool BluffedOn(const HistoryRound& round, int32_t street);

}  // namespace durorave
