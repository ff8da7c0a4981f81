#include "table/hand_history_csv.h"

#include <array>
#include <string_view>
#include <vector>

namespace durorave {

namespace {

std::string CardText(const Card& card) {
  static constexpr std::array<std::string_view, 15> kRanks = {
      "", "A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K", "A"};
  static constexpr std::array<char, 4> kSuits = {'d', 'c', 'h', 's'};
  if (card.Rank < 1 || card.Rank > 14) return {};
  std::string text(kRanks[static_cast<size_t>(card.Rank)]);
  if (card.Suit >= 1 && card.Suit <= 4) text += kSuits[static_cast<size_t>(card.Suit - 1)];
  return text;
}

std::string_view KindText(MoveKind kind) {
  switch (kind) {
    case MoveKind::Bet:
      return "bet";
    case MoveKind::Raise:
      return "raise";
    case MoveKind::Follow:
      return "follow";
    case MoveKind::AllIn:
      return "all-in";
    case MoveKind::Fold:
      return "fold";
  }
  return {};
}

std::string_view ResultText(RoundResult result) {
  switch (result) {
    case RoundResult::InPlay:
      return "in play";
    case RoundResult::ComputerWins:
      return "computer wins";
    case RoundResult::PlayerWins:
      return "player wins";
    case RoundResult::Tie:
      return "tie";
    case RoundResult::PlayerFolded:
      return "player folded";
    case RoundResult::ComputerFolded:
      return "computer folded";
  }
  return {};
}

// A field quoted when it holds a separator, a quote or a line break.
std::string Field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string Line(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + Field(fields[i]);
  return line + "\r\n";
}

}  // namespace

std::string HistoryCsvHeading() {
  return Line({"player", "match", "round", "street", "action", "side", "kind", "amount", "said",
               "pot", "computer money", "player money", "computer up", "player up", "player hole",
               "computer hole", "result"});
}

std::string RoundCsv(const std::string& playerName, const HistoryRound& round) {
  std::string out;
  int action = 0;
  for (const HistoryStreet& street : round.Streets) {
    for (const HistoryMove& move : street.Moves) {
      out += Line({playerName, std::to_string(round.Match), std::to_string(round.Number),
                   std::to_string(street.Number), std::to_string(++action),
                   move.Side == HandSide::Computer ? "computer" : "player",
                   std::string(KindText(move.Kind)), std::to_string(move.Amount),
                   move.Said.Form.empty() ? std::string() : move.Said.Chinese(),
                   std::to_string(move.Pot), std::to_string(move.ComputerMoney),
                   std::to_string(move.PlayerMoney), CardText(street.ComputerUp),
                   CardText(street.PlayerUp), CardText(round.PlayerHole),
                   round.ComputerHole ? CardText(*round.ComputerHole) : std::string(),
                   std::string(ResultText(round.Result))});
    }
  }
  return out;
}

std::string HistoryCsv(const HandHistory& history) {
  std::string out = HistoryCsvHeading();
  for (const HistoryMatch& match : history.Matches)
    for (const HistoryRound& round : match.Rounds) out += RoundCsv(history.PlayerName, round);
  return out;
}

}  // namespace durorave
