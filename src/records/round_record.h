#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/card.h"
#include "core/shown_text.h"
#include "rules/hand_evaluation.h"

namespace durorave {

// One round as it was played: what the table writes as it goes, what the hand
// database keeps and gives back, what the history and the replays show.

enum class HandSide : int32_t { Computer, Player };

// A stake or an answer in a street's betting.
enum class MoveKind : int32_t {
  Bet,     // the side with the say opens
  Raise,   // on top of what it owed
  Follow,  // matches what it owed
  AllIn,   // stakes everything: as much as both sides can match
  Fold,
};

struct HistoryMove {
  HandSide Side = HandSide::Computer;
  MoveKind Kind = MoveKind::Bet;
  // The bet, the raise on top of what was owed, what was followed or the
  // all-in amount, as the table's captions name it; 0 for a fold.
  int32_t Amount = 0;
  // What the computer said with it (LabelMessg); empty for the player's moves.
  ShownText Said;
  // The pot and both bankrolls once the move's money is in the pot.
  int32_t Pot = 0;
  int32_t ComputerMoney = 0;
  int32_t PlayerMoney = 0;
  friend bool operator==(const HistoryMove&, const HistoryMove&) = default;
};

struct HistoryStreet {
  int32_t Number = 0;  // 1..4
  Card ComputerUp;
  Card PlayerUp;
  std::vector<HistoryMove> Moves;
  friend bool operator==(const HistoryStreet&, const HistoryStreet&) = default;
};

enum class RoundResult : int32_t {
  InPlay,
  ComputerWins,    // the whole hands compared
  PlayerWins,      // the whole hands compared
  Tie,             // the pot split, the odd dollar to the computer
  PlayerFolded,    // the pot is the computer's
  ComputerFolded,  // the pot is the player's
};

struct ShownHand {
  HandCategory Category = HandCategory::AllSingles;
  RankList Ranks{};
  friend bool operator==(const ShownHand&, const ShownHand&) = default;
};

struct HistoryRound {
  int32_t Match = 0;
  int32_t Number = 0;  // the round within its match, from 1
  int32_t Ante = 0;    // each side's
  // The random source's state the round's ten cards were dealt from
  // (RandomSource{DealSeed} and DealTenCards deal them again).
  uint32_t DealSeed = 0;
  Card PlayerHole;
  // The computer's hole card as dealt, seen or not.
  Card ComputerHoleDealt;
  // The computer's hole card only once the player has seen it face up.
  std::optional<Card> ComputerHole;
  std::vector<HistoryStreet> Streets;
  RoundResult Result = RoundResult::InPlay;
  // What the computer said as the round was decided.
  ShownText Said;
  // Both whole hands, when they were compared.
  std::optional<ShownHand> ComputerHand;
  std::optional<ShownHand> PlayerHand;
  // The pot as it was divided, and both bankrolls with it divided.
  int32_t Pot = 0;
  int32_t ComputerMoney = 0;
  int32_t PlayerMoney = 0;
  friend bool operator==(const HistoryRound&, const HistoryRound&) = default;
};

}  // namespace durorave
