#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/round_record.h"
#include "table/game_state.h"

namespace durorave {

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
// A move, with the money as it stands: a move whose money goes into the pot
// is settled once it has (SettleMove).
void AddMove(HandHistory& history, const GameState& game, HandSide side, MoveKind kind,
             int32_t amount, const ShownText& said = {});
// The money of side's latest move of the street has gone into the pot.
void SettleMove(HandHistory& history, const GameState& game, HandSide side);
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
