#include "records/player_statistics.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/card_notation.h"
#include "support/temporary_directory.h"

namespace durorave::test {
namespace {

// Moves written "1cB 1pF 2pX": the street, c(omputer) or p(layer), then
// B(et), R(aise), F(ollow), A(ll-in) or X (fold). Amounts do not count.
std::vector<std::pair<int32_t, HistoryMove>> ReadMoves(const std::string& text) {
  std::vector<std::pair<int32_t, HistoryMove>> moves;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    HistoryMove move;
    move.Side = word[1] == 'c' ? HandSide::Computer : HandSide::Player;
    const std::string kinds = "BRFAX";
    move.Kind = static_cast<MoveKind>(kinds.find(word[2]));
    moves.emplace_back(word[0] - '0', move);
  }
  return moves;
}

struct FixtureRound {
  const char* computer;  // hole card first, then the up-cards of the streets dealt
  const char* player;
  const char* moves;
  RoundResult result;
  int32_t pot;
  int32_t playerMoney;
  int32_t computerMoney;
  bool holeShown;  // the player saw the computer's hole card
};

HistoryRound MakeRound(const FixtureRound& f) {
  const DealtCardArray cards = Deal(f.computer, f.player);
  HistoryRound round;
  round.PlayerHole = cards[6];
  round.ComputerHoleDealt = cards[1];
  if (f.holeShown) round.ComputerHole = cards[1];
  for (int32_t s = 1; s <= 4 && cards[6 + s].Rank != 0; ++s)
    round.Streets.push_back(
        {.Number = s, .ComputerUp = cards[1 + s], .PlayerUp = cards[6 + s], .Moves = {}});
  for (const auto& [street, move] : ReadMoves(f.moves))
    round.Streets[street - 1].Moves.push_back(move);
  round.Result = f.result;
  round.Pot = f.pot;
  round.PlayerMoney = f.playerMoney;
  round.ComputerMoney = f.computerMoney;
  return round;
}

// A match's rounds in a visit, as the database reads them back.
void AddMatch(std::vector<StoredRound>& rounds, VisitId visit, int32_t match,
              const std::vector<FixtureRound>& played) {
  int32_t number = 0;
  for (const FixtureRound& f : played) {
    StoredRound stored{
        .Player = 1, .PlayerName = "ANN", .Visit = visit, .Time = 0, .Round = MakeRound(f)};
    stored.Round.Match = match;
    stored.Round.Number = ++number;
    rounds.push_back(stored);
  }
}

using enum RoundResult;

// Two visits, counted by hand below. Bluffs are judged at each computer
// stake with its hole card known: its cards then against the player's up-cards.
std::vector<StoredRound> Rounds() {
  // A showdown the player wins with three kings; the computer bet on 2-3
  // against a king showing and raised on 2-3-7-9 against three kings: two bluffs.
  const FixtureRound r1{"2c 3d 7h 9s Jc",
                        "Ad Kd Ks Kh Qc",
                        "1cB 1pF 2pB 2cF 3cR 3pF 4pB 4cF",
                        PlayerWins,
                        400,
                        10200,
                        9800,
                        true};
  // The computer folds on street 2, bankrupt; its bet on street 1 is never seen.
  const FixtureRound r2{"Qs 4c 5d", "2h 3h 6s", "1cB 1pF 2pB 2cX", ComputerFolded, 100, 20000,
                        0,          false};
  // The player folds on street 3 against aces, then turns the hole card:
  // three stakes seen, none a bluff.
  const FixtureRound r3{"Ah Ac 9d 9c", "5h 6c 8d 2s", "1cB 1pF 2cB 2pF 3cB 3pX",
                        PlayerFolded,  300,           10100,
                        9900,          true};
  // Equal straights: the computer's bet holds a straight against four singles.
  const FixtureRound r4{
      "9d Ts Jc Qs Kc", "Jd 9h Td Qc Kd", "4cB 4pF", Tie, 200, 10000, 10000, true};
  // The player folds two pairs on street 4 to an all-in never seen, bankrupt.
  const FixtureRound r5{
      "8h 3c 4h Jd Qd", "7c 7d 2h 2d Ks", "4cA 4pX", PlayerFolded, 600, 0, 20000, false};
  // Three aces and two threes beat nothing.
  const FixtureRound r6{
      "As Ad Ah 3s 3h", "2c 4d 6h 8s Tc", "2cB 2pF", ComputerWins, 500, 9500, 10500, true};
  // Cut short: no result, so it counts nowhere.
  const FixtureRound unfinished{"Kc Qc", "Jh Th", "1cB", InPlay, 50, 9400, 10500, false};

  std::vector<StoredRound> rounds;
  AddMatch(rounds, 7, 1, {r1, r2});
  AddMatch(rounds, 7, 2, {r3});  // left unfinished: a loss
  AddMatch(rounds, 9, 1, {r4, r5});
  AddMatch(rounds, 9, 2, {r6, unfinished});
  return rounds;
}

template <typename T>
std::string Shown(const T& value) {
  return ::testing::PrintToString(value);
}

struct FigureCase {
  const char* figure;
  std::optional<VisitId> openVisit;
  std::function<std::string(const PlayerStatistics&)> read;
  std::string counted;
};

void PrintTo(const FigureCase& c, std::ostream* out) { *out << c.figure; }

class FixtureFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(FixtureFigures, AreTheHandCountedOnes) {
  const std::vector<StoredRound> rounds = Rounds();
  const PlayerStatistics s = ComputeStatistics(rounds, GetParam().openVisit);
  EXPECT_EQ(GetParam().read(s), GetParam().counted);
}

#define FIGURE(open, expr, counted)                                             \
  FigureCase {                                                                  \
#expr, open, [](const PlayerStatistics& s) { return Shown(expr); }, counted \
  }

INSTANTIATE_TEST_SUITE_P(
    TwoVisits, FixtureFigures,
    ::testing::Values(FIGURE(9, s.Rounds, "6"),
                      // Matches 1 and 2, then 1 and 2 again.
                      FIGURE(9, s.Matches, "4"), FIGURE(9, s.MatchesWon, "1"),
                      // The match left at the first visit, the bankruptcy; the last plays on.
                      FIGURE(9, s.MatchesLost, "2"), FIGURE(std::nullopt, s.MatchesLost, "3"),
                      FIGURE(9, s.WinRate, "{ 1, 0.5, 0.333333 }"),
                      FIGURE(std::nullopt, s.WinRate, "{ 1, 0.5, 0.333333, 0.25 }"),
                      FIGURE(9, s.WonAtShowdown, "1"), FIGURE(9, s.WonByComputerFolding, "1"),
                      FIGURE(9, s.LostAtShowdown, "1"), FIGURE(9, s.Ties, "1"),
                      FIGURE(9, s.Folds, "2"), FIGURE(9, s.FoldsOnStreet, "{ 0, 0, 1, 1 }"),
                      // 400 + 100 + 300 + 600 + 200 + 500
                      FIGURE(9, s.PotTotal, "2100"), FIGURE(9, s.AveragePot(), "350"),
                      FIGURE(9, s.LargestPot, "600"),
                      // The second visit's decided rounds, the open one or the newest.
                      FIGURE(9, s.VisitMoney, "{ 10000, 0, 9500 }"),
                      FIGURE(std::nullopt, s.VisitMoney, "{ 10000, 0, 9500 }"),
                      // Rounds 1, 4, 5 and 6 reach the fifth card: three kings, a straight,
                      // two pairs, singles.
                      FIGURE(9, s.FiveCardRounds, "4"),
                      FIGURE(9, s.HandsMade, "{ 1, 0, 1, 1, 1, 0, 0, 0, 0 }"),
                      // Seen: two in round 1, three in round 3, one each in rounds 4 and 6.
                      FIGURE(9, s.ComputerBetsSeen, "7"), FIGURE(9, s.Bluffs, "2")));

#undef FIGURE

TEST(Statistics, OfNoRoundsAreEmpty) {
  const PlayerStatistics s = ComputeStatistics({}, std::nullopt);
  EXPECT_EQ(s, PlayerStatistics{});
  EXPECT_EQ(s.AveragePot(), 0.0);
}

// The fixture's rounds kept in a database under a first registration of
// ANN, then a round of a second registration of the name.
TEST(Statistics, AreReadForTheNewestRegistrationOfTheName) {
  TemporaryDirectory dir;
  HandStore store((dir.path() / kHandStoreFileName).string());
  const PlayerId first = store.CurrentPlayer("ANN");
  VisitId visit = 0;
  VisitId fixtureVisit = 0;
  for (const StoredRound& round : Rounds()) {
    if (round.Visit != fixtureVisit) {
      fixtureVisit = round.Visit;
      visit = store.BeginVisit(first, round.Time);
    }
    store.StoreRound(visit, round.Time, round.Round);
  }
  const PlayerStatistics left =
      ReadStatistics(store, {.PlayerName = "ANN", .AtTable = false, .Unplayed = false});
  EXPECT_EQ(left.Rounds, 6);
  EXPECT_EQ(left.MatchesLost, 3);
  EXPECT_EQ(left.VisitMoney, std::vector<int32_t>({10000, 0, 9500}));
  // At the table the newest visit is open: its match plays on.
  EXPECT_EQ(
      ReadStatistics(store, {.PlayerName = "ANN", .AtTable = true, .Unplayed = false}).MatchesLost,
      2);
  EXPECT_EQ(ReadStatistics(store, {.PlayerName = "BOB", .AtTable = false, .Unplayed = false}),
            PlayerStatistics{});
  // A new registration of the name, not seated yet, has played nothing.
  EXPECT_EQ(ReadStatistics(store, {.PlayerName = "ANN", .AtTable = false, .Unplayed = true}),
            PlayerStatistics{});

  const PlayerId second = store.RegisterPlayer("ANN", 5000);
  HistoryRound round = Rounds().front().Round;
  round.Match = 1;
  round.Number = 1;
  store.StoreRound(store.BeginVisit(second, 5000), 5010, round);
  const PlayerStatistics newcomer =
      ReadStatistics(store, {.PlayerName = "ANN", .AtTable = true, .Unplayed = false});
  EXPECT_EQ(newcomer.Rounds, 1);
  EXPECT_EQ(newcomer.VisitMoney, std::vector<int32_t>({10200}));
}

struct BluffCase {
  const char* computer;
  const char* player;
  int32_t street;
  bool bluff;
};

class BluffExamples : public ::testing::TestWithParam<BluffCase> {};

TEST_P(BluffExamples, CompareTheComputersCardsWithThePlayersUpCards) {
  const BluffCase& c = GetParam();
  const FixtureRound f{c.computer, c.player, "", ComputerWins, 0, 0, 0, true};
  EXPECT_EQ(BluffedOn(MakeRound(f), c.street), c.bluff);
}

INSTANTIATE_TEST_SUITE_P(
    Streets, BluffExamples,
    ::testing::Values(
        // Queen high against a king: a bluff; the player's hole ace is unseen.
        BluffCase{"2c Qd", "As Kd", 1, true},
        // The hole card pairs the king showing on the other side: no bluff.
        BluffCase{"Kc 4d", "2s Kd", 1, false},
        // Equal: K-4 against K... compared on the one card the player shows.
        BluffCase{"4c Kh", "2s Kd", 1, false},
        // A pair in the hole against a pair showing, lower.
        BluffCase{"5c 5d 9h", "As Jd Jh", 2, true},
        // Street 4: five cards against four up-cards showing two pairs.
        BluffCase{"Ac Kd Qh Js 2c", "3s 8d 8h 6c 6d", 4, true},
        // A flush against two pairs showing.
        BluffCase{"2c 5c 9c Jc Kc", "3s 8d 8h 6c 6d", 4, false},
        // The first street's judgement stays with its cards, whatever came later.
        BluffCase{"2c 3d Ah Ad As", "9s Kd 4h 5c 6c", 1, true}));

TEST(Bluffs, NeedTheHoleCard) {
  const FixtureRound f{"2c Qd", "As Kd", "1cB", ComputerWins, 0, 0, 0, false};
  EXPECT_FALSE(BluffedOn(MakeRound(f), 1));
}

}  // namespace
}  // namespace durorave::test
