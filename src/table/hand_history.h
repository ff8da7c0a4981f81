#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/card.h"
#include "rules/hand_evaluation.h"
#include "table/game_state.h"
#include "table/score_captions.h"

namespace durorave {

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
  Card PlayerHole;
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

enum class MatchEnd : int32_t { Playing, PlayerBankrupt, ComputerBankrupt };

struct HistoryMatch {
  int32_t Number = 0;
  MatchEnd End = MatchEnd::Playing;
  std::vector<HistoryRound> Rounds;
  friend bool operator==(const HistoryMatch&, const HistoryMatch&) = default;
};

// Every round of one table visit as it was played, oldest first. The table's
// steps write it as they move the cards and the money, so it cannot disagree
// with the game; the hand history window only shows it.
struct HandHistory {
  std::string PlayerName;
  std::vector<HistoryMatch> Matches;
  friend bool operator==(const HandHistory&, const HandHistory&) = default;
};

// What the table's steps record. A step outside a round (a test that sets up
// the game by hand) records nothing of it.

// The table opens for this player: nothing played yet.
void BeginVisit(HandHistory& history, const std::string& playerName);
void BeginMatch(HandHistory& history, int32_t match);
// The first deal of a round: both antes taken, the player's hole card dealt.
void BeginRound(HandHistory& history, const GameState& game, int32_t ante);
// Street `street` is dealt: each side's up-card of it.
void DealStreet(HandHistory& history, const GameState& game, int32_t street);
void AddMove(HandHistory& history, HandSide side, MoveKind kind, int32_t amount,
             const ShownText& said = {});
// The player sees the computer's hole card face up.
void ShowComputerHole(HandHistory& history, const GameState& game);
void ShowHands(HandHistory& history, const ShownHand& computer, const ShownHand& player);
// The round is decided: the pot is divided into the winnings.
void EndRound(HandHistory& history, const GameState& game, RoundResult result,
              const ShownText& said);
void EndMatch(HandHistory& history, MatchEnd end);

// The round being played or last played, if any.
const HistoryRound* LastRound(const HandHistory& history);

}  // namespace durorave
