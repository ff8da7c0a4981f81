#include "table/hand_history.h"

namespace durorave {

namespace {

HistoryRound* CurrentRound(HandHistory& history) {
  if (history.Matches.empty() || history.Matches.back().Rounds.empty()) return nullptr;
  return &history.Matches.back().Rounds.back();
}

HistoryStreet* CurrentStreet(HandHistory& history) {
  HistoryRound* round = CurrentRound(history);
  if (!round || round->Streets.empty()) return nullptr;
  return &round->Streets.back();
}

}  // namespace

void BeginVisit(HandHistory& history, const std::string& playerName) {
  history = HandHistory{};
  history.PlayerName = playerName;
}

void BeginMatch(HandHistory& history, int32_t match) {
  history.Matches.push_back({.Number = match, .End = MatchEnd::Playing, .Rounds = {}});
}

void BeginRound(HandHistory& history, const GameState& game, int32_t ante) {
  if (history.Matches.empty() || history.Matches.back().Number != game.MatchNumber)
    BeginMatch(history, game.MatchNumber);
  HistoryMatch& match = history.Matches.back();
  HistoryRound round;
  round.Match = match.Number;
  round.Number = static_cast<int32_t>(match.Rounds.size()) + 1;
  round.Ante = ante;
  round.DealSeed = game.DealSeed;
  round.PlayerHole = game.DealtCards[6];
  round.ComputerHoleDealt = game.DealtCards[1];
  match.Rounds.push_back(std::move(round));
}

void DealStreet(HandHistory& history, const GameState& game, int32_t street) {
  HistoryRound* round = CurrentRound(history);
  if (!round) return;
  round->Streets.push_back({.Number = street,
                            .ComputerUp = game.DealtCards[street + 1],
                            .PlayerUp = game.DealtCards[street + 6],
                            .Moves = {}});
}

void AddMove(HandHistory& history, const GameState& game, HandSide side, MoveKind kind,
             int32_t amount, const ShownText& said) {
  HistoryStreet* street = CurrentStreet(history);
  if (!street) return;
  street->Moves.push_back({.Side = side,
                           .Kind = kind,
                           .Amount = amount,
                           .Said = said,
                           .Pot = game.PotMoney,
                           .ComputerMoney = game.ComputerMoney,
                           .PlayerMoney = game.PlayerMoney});
}

void SettleMove(HandHistory& history, const GameState& game, HandSide side) {
  HistoryStreet* street = CurrentStreet(history);
  if (!street) return;
  for (auto move = street->Moves.rbegin(); move != street->Moves.rend(); ++move) {
    if (move->Side != side) continue;
    move->Pot = game.PotMoney;
    move->ComputerMoney = game.ComputerMoney;
    move->PlayerMoney = game.PlayerMoney;
    return;
  }
}

void ShowComputerHole(HandHistory& history, const GameState& game) {
  if (HistoryRound* round = CurrentRound(history)) round->ComputerHole = game.DealtCards[1];
}

void ShowHands(HandHistory& history, const ShownHand& computer, const ShownHand& player) {
  HistoryRound* round = CurrentRound(history);
  if (!round) return;
  round->ComputerHand = computer;
  round->PlayerHand = player;
}

void EndRound(HandHistory& history, const GameState& game, RoundResult result,
              const ShownText& said) {
  HistoryRound* round = CurrentRound(history);
  if (!round) return;
  round->Result = result;
  round->Said = said;
  round->Pot = game.PotMoney;
  // The winnings are paid at the next round's set-up; the history shows the
  // bankrolls as they will then stand.
  round->ComputerMoney = game.ComputerMoney + game.ComputerWinnings;
  round->PlayerMoney = game.PlayerMoney + game.PlayerWinnings;
}

void EndMatch(HandHistory& history, MatchEnd end) {
  if (!history.Matches.empty()) history.Matches.back().End = end;
}

const HistoryRound* LastRound(const HandHistory& history) {
  for (auto match = history.Matches.rbegin(); match != history.Matches.rend(); ++match)
    if (!match->Rounds.empty()) return &match->Rounds.back();
  return nullptr;
}

}  // namespace durorave
