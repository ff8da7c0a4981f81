#include "ui/hand_history_lines.h"

#include <QCoreApplication>
#include <array>
#include <functional>

#include "rules/hand_description.h"
#include "ui/card_face.h"
#include "ui/language.h"

namespace durorave {

namespace {

// How a line names a card: short for the eye, in words for the ear.
using CardNamer = QString (*)(const Card&);

QString ShortCard(const Card& card) {
  static const std::array<QString, 4> kSuits = {QStringLiteral("♦"), QStringLiteral("♣"),
                                                QStringLiteral("♥"), QStringLiteral("♠")};
  QString rank;
  switch (card.Rank) {
    case 11:
      rank = QStringLiteral("J");
      break;
    case 12:
      rank = QStringLiteral("Q");
      break;
    case 13:
      rank = QStringLiteral("K");
      break;
    case 1:
    case 14:
      rank = QStringLiteral("A");
      break;
    default:
      rank = QString::number(card.Rank);
  }
  if (card.Suit < 1 || card.Suit > 4) return rank;
  return rank + kSuits[static_cast<size_t>(card.Suit - 1)];
}

QString SpokenCard(const Card& card) { return SpokenName(FaceOf(card), true); }

// A line whose text names cards, made once for each way of naming them.
HistoryLine Line(const std::function<QString(CardNamer)>& text) {
  return {text(ShortCard), text(SpokenCard), {}};
}

HistoryLine Line(const QString& text) { return {text, text, {}}; }

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The lines' own wording, translated in the context HandHistory.
struct Lines {
  Q_DECLARE_TR_FUNCTIONS(HandHistory)
};

QString Money(int32_t amount) { return QStringLiteral("$") + QString::number(amount); }

// The computer's words on one line.
QString Quoted(const ShownText& said) {
  QString words = GameText(said);
  words.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return QStringLiteral("“") + words + QStringLiteral("”");
}

QString Who(const std::string& playerName, HandSide side) {
  return side == HandSide::Computer ? Lines::tr("Computer") : Text(playerName);
}

QString MoveText(const std::string& playerName, const HistoryMove& move) {
  const QString who = Who(playerName, move.Side);
  QString text;
  switch (move.Kind) {
    case MoveKind::Bet:
      text = Lines::tr("%1 bets %2").arg(who, Money(move.Amount));
      break;
    case MoveKind::Raise:
      text = Lines::tr("%1 raises %2").arg(who, Money(move.Amount));
      break;
    case MoveKind::Follow:
      text = Lines::tr("%1 follows %2").arg(who, Money(move.Amount));
      break;
    case MoveKind::AllIn:
      text = Lines::tr("%1 stakes everything: %2").arg(who, Money(move.Amount));
      break;
    case MoveKind::Fold:
      text = Lines::tr("%1 folds").arg(who);
      break;
  }
  if (!move.Said.Form.empty()) text += Lines::tr(", saying ") + Quoted(move.Said);
  return text;
}

QString Summary(const std::string& playerName, const HistoryRound& round) {
  const QString player = Text(playerName);
  const QString pot = Money(round.Pot);
  switch (round.Result) {
    case RoundResult::InPlay:
      return Lines::tr("in play");
    case RoundResult::ComputerWins:
      return Lines::tr("Computer wins the pot of %1").arg(pot);
    case RoundResult::PlayerWins:
      return Lines::tr("%1 wins the pot of %2").arg(player, pot);
    case RoundResult::Tie:
      return Lines::tr("a tie, the pot of %1 split").arg(pot);
    case RoundResult::PlayerFolded:
      return Lines::tr("%1 folds, Computer takes %2").arg(player, pot);
    case RoundResult::ComputerFolded:
      return Lines::tr("Computer folds, %1 takes %2").arg(player, pot);
  }
  return {};
}

QString HandText(const ShownHand& hand) {
  return GameText(CategoryName(hand.Category)) + QLatin1Char(' ') + Text(RankText(hand.Ranks, 5));
}

}  // namespace

HistoryLine RoundLine(const std::string& playerName, const HistoryRound& round) {
  const QString player = Text(playerName);
  HistoryLine line = Line(Lines::tr("Match %1, round %2: %3")
                              .arg(round.Match)
                              .arg(round.Number)
                              .arg(Summary(playerName, round)));
  line.children.push_back(Line([&](CardNamer name) {
    const QString computer =
        round.ComputerHole ? name(*round.ComputerHole) : Lines::tr("not shown");
    return Lines::tr("Hole cards: %1 %2, Computer %3")
        .arg(player, name(round.PlayerHole), computer);
  }));
  for (const HistoryStreet& street : round.Streets) {
    HistoryLine streetLine = Line([&](CardNamer name) {
      return Lines::tr("Street %1: Computer %2, %3 %4")
          .arg(QString::number(street.Number), name(street.ComputerUp), player,
               name(street.PlayerUp));
    });
    if (street.Number == 1)
      streetLine.children.push_back(Line(Lines::tr("Antes: %1 each").arg(Money(round.Ante))));
    for (const HistoryMove& move : street.Moves)
      streetLine.children.push_back(Line(MoveText(playerName, move)));
    line.children.push_back(std::move(streetLine));
  }
  if (round.ComputerHand && round.PlayerHand)
    line.children.push_back(
        Line(Lines::tr("Hands: Computer %1, %2 %3")
                 .arg(HandText(*round.ComputerHand), player, HandText(*round.PlayerHand))));
  if (round.Result != RoundResult::InPlay) {
    if (!round.Said.Form.empty())
      line.children.push_back(Line(Lines::tr("Computer says ") + Quoted(round.Said)));
    line.children.push_back(Line(
        Lines::tr("Pot %1; after it Computer %2, %3 %4")
            .arg(Money(round.Pot), Money(round.ComputerMoney), player, Money(round.PlayerMoney))));
  }
  return line;
}

HistoryLine MatchEndLine(const std::string& playerName, int32_t match, MatchEnd end) {
  const QString bankrupt =
      end == MatchEnd::PlayerBankrupt ? Text(playerName) : Lines::tr("Computer");
  return Line(Lines::tr("Match %1 over: %2 is bankrupt").arg(match).arg(bankrupt));
}

std::vector<HistoryEntry> HistoryEntries(const HandHistory& history) {
  std::vector<HistoryEntry> entries;
  for (size_t m = 0; m < history.Matches.size(); ++m) {
    for (size_t r = 0; r < history.Matches[m].Rounds.size(); ++r) entries.push_back({m, r});
    if (history.Matches[m].End != MatchEnd::Playing) entries.push_back({m, std::nullopt});
  }
  return entries;
}

HistoryLine EntryLine(const HandHistory& history, const HistoryEntry& entry) {
  const HistoryMatch& match = history.Matches.at(entry.match);
  if (!entry.round) return MatchEndLine(history.PlayerName, match.Number, match.End);
  return RoundLine(history.PlayerName, match.Rounds.at(*entry.round));
}

}  // namespace durorave
