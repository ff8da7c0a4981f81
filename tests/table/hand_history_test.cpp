#include "table/hand_history.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/deal.h"
#include "records/hand_store.h"
#include "records/round_keeper.h"
#include "support/card_notation.h"
#include "support/temporary_directory.h"
#include "table/player_stakes.h"
#include "table/round_flow.h"
#include "table/table_closing.h"
#include "table/table_screen.h"
#include "table_fixture.h"

namespace durorave {

// Readable failures.
void PrintTo(const HistoryMove& move, std::ostream* out) {
  static const char* const kKinds[] = {"Bet", "Raise", "Follow", "AllIn", "Fold"};
  *out << (move.Side == HandSide::Computer ? "Computer " : "Player ")
       << kKinds[static_cast<int>(move.Kind)] << " " << move.Amount;
  if (!move.Said.Form.empty()) *out << " \"" << move.Said.Chinese() << "\"";
}

namespace test {
namespace {

// What the player does next in a scripted round.
enum class Act {
  Follow,            // the follow button
  Bet10,             // 10 typed into the stake box, then the raise button
  Stake100,          // 100, likewise
  StakeEverything,   // more than anyone holds, and Yes to staking everything
  Fold,              // the main button while a bet is open
  TurnComputerHole,  // a click on the computer's hole card
};

std::string Dollars(int32_t amount) { return std::to_string(amount); }

HistoryMove ComputerBets(int32_t a) {
  return {HandSide::Computer, MoveKind::Bet, a, {"我下注 $%1\r輪到你", {Dollars(a)}}};
}
// Over the player's raise of its bet.
HistoryMove ComputerRaisesBack(int32_t b) {
  return {HandSide::Computer, MoveKind::Raise, b, {"我大番你 $%1\r跟唔跟？", {Dollars(b)}}};
}
// Over the player's bet with the say.
HistoryMove ComputerRaisesBet(int32_t b) {
  return {HandSide::Computer, MoveKind::Raise, b, {"我大你 $%1\r怕未？", {Dollars(b)}}};
}
HistoryMove ComputerFollows(int32_t a) {
  return {HandSide::Computer, MoveKind::Follow, a, {"好，我跟", {}}};
}
HistoryMove ComputerStakesAll(int32_t a) {
  return {HandSide::Computer, MoveKind::AllIn, a, {"一次 Show 晒\r有冇膽跟？", {}}};
}
HistoryMove ComputerFolds() { return {HandSide::Computer, MoveKind::Fold, 0, {}}; }
HistoryMove PlayerBets(int32_t x) { return {HandSide::Player, MoveKind::Bet, x, {}}; }
HistoryMove PlayerRaises(int32_t x) { return {HandSide::Player, MoveKind::Raise, x, {}}; }
HistoryMove PlayerFollows(int32_t a) { return {HandSide::Player, MoveKind::Follow, a, {}}; }
HistoryMove PlayerStakesAll(int32_t x) { return {HandSide::Player, MoveKind::AllIn, x, {}}; }
HistoryMove PlayerFolds() { return {HandSide::Player, MoveKind::Fold, 0, {}}; }

using Moves = std::vector<HistoryMove>;

// The moves as the cases write them: who, what, how much, the words.
Moves WithoutMoney(Moves moves) {
  for (HistoryMove& move : moves) move.Pot = move.ComputerMoney = move.PlayerMoney = 0;
  return moves;
}

struct RoundCase {
  std::string name;
  std::string computer;  // the computer's cards, hole card first
  std::string player;
  std::vector<Act> acts;  // after the first deal
  std::vector<Moves> streets;
  RoundResult result;
  int32_t pot;
};

void PrintTo(const RoundCase& round, std::ostream* out) { *out << round.name; }

// With the fixture's time of day every match deals its stakes alike.
const std::vector<RoundCase> kRounds = {
    {"ComputerDropsOutAtOnce",
     "2d 5c 9h 3c 4d",
     "Kh 5d 7s 8c Jc",
     {Act::TurnComputerHole},
     {{ComputerFolds()}},
     RoundResult::ComputerFolded,
     10},
    {"ComputerDropsOutWhenRaised",
     "2h Kc 3d 4c 5d",
     "6s Jh Jd 7s 8c",
     {Act::Stake100},
     {{ComputerBets(371), PlayerRaises(100), ComputerFolds()}},
     RoundResult::ComputerFolded,
     852},
    {"ComputerDropsOutOnStreet2",
     "2h Kc 3d 4c 5d",
     "6s Jh Jd 7s 8c",
     {Act::Follow, Act::Bet10},
     {{ComputerBets(371), PlayerFollows(371)}, {PlayerBets(10), ComputerFolds()}},
     RoundResult::ComputerFolded,
     762},
    {"ComputerDropsOutOnStreet3",
     "5h 4s 8d 6c 5c",
     "Jd 9s 3d Ts 9c",
     {Act::Stake100, Act::Stake100, Act::Bet10},
     {{PlayerBets(100), ComputerFollows(100)},
      {PlayerBets(100), ComputerFollows(100)},
      {PlayerBets(10), ComputerFolds()}},
     RoundResult::ComputerFolded,
     420},
    {"ComputerDropsOutOnStreet4",
     "Kd Kc Qh 3d 4c",
     "6s 7s 8s 9s Ts",
     {Act::Follow, Act::Follow, Act::Follow, Act::Bet10},
     {{ComputerBets(1113), PlayerFollows(1113)},
      {ComputerBets(441), PlayerFollows(441)},
      {ComputerBets(627), PlayerFollows(627)},
      {PlayerBets(10), ComputerFolds()}},
     RoundResult::ComputerFolded,
     4382},
    {"PlayerFoldsOnStreet1",
     "Kd Kc Qh 3d 4c",
     "6s 7s 8s 9s Ts",
     {Act::Fold, Act::TurnComputerHole},
     {{ComputerBets(1113), PlayerFolds()}},
     RoundResult::PlayerFolded,
     1123},
    {"ComputerRaisesBackAndPlayerFoldsOnStreet2",
     "Kd Kc Qh 3d 4c",
     "6s 7s 8s 9s Ts",
     {Act::Stake100, Act::Follow, Act::Fold},
     {{ComputerBets(1113), PlayerRaises(100), ComputerRaisesBack(436), PlayerFollows(436)},
      {ComputerBets(1860), PlayerFolds()}},
     RoundResult::PlayerFolded,
     5168},
    {"PlayerFoldsOnStreet3",
     "Kd Kc Qh 3d 4c",
     "6s 7s 8s 9s Ts",
     {Act::Follow, Act::Follow, Act::Fold},
     {{ComputerBets(1113), PlayerFollows(1113)},
      {ComputerBets(441), PlayerFollows(441)},
      {ComputerBets(627), PlayerFolds()}},
     RoundResult::PlayerFolded,
     3745},
    {"PlayerFoldsOnStreet4",
     "Kd Kc Qh 3d 4c",
     "6s 7s 8s 9s Ts",
     {Act::Follow, Act::Follow, Act::Follow, Act::Fold},
     {{ComputerBets(1113), PlayerFollows(1113)},
      {ComputerBets(441), PlayerFollows(441)},
      {ComputerBets(627), PlayerFollows(627)},
      {PlayerFolds()}},
     RoundResult::PlayerFolded,
     4372},
    {"ComputerRaisesTheBetAndPlayerRaisesAgain",
     "Jc 3d Qd 4h 4s",
     "As 5c 2c 5d Jd",
     {Act::Stake100, Act::Stake100, Act::Follow, Act::Bet10},
     {{PlayerBets(100), ComputerRaisesBet(1102), PlayerRaises(100), ComputerFollows(100)},
      {ComputerBets(1937), PlayerFollows(1937)},
      {PlayerBets(10), ComputerFolds()}},
     RoundResult::ComputerFolded,
     6498},
    {"ComputerStakesEverythingAndPlayerFollows",
     "6s 7s 8s 9s Ts",
     "2d 3c 4h Jd 5c",
     {Act::Follow, Act::Follow, Act::Bet10, Act::Follow},
     {{ComputerBets(371), PlayerFollows(371)},
      {ComputerBets(160), PlayerFollows(160)},
      {PlayerBets(10), ComputerStakesAll(9454), PlayerFollows(9454)},
      {}},
     RoundResult::ComputerWins,
     20000},
    {"PlayerStakesEverythingAndComputerFollows",
     "Kd Kc Qh 3d 4c",
     "6s 7s 8s 9s Ts",
     {Act::StakeEverything},
     {{ComputerBets(1113), PlayerStakesAll(8882), ComputerFollows(8882)}, {}, {}, {}},
     RoundResult::PlayerWins,
     20000},
    {"PlayerStakesEverythingAndComputerDropsOut",
     "Kd Kc Qh 3d 4c",
     "6s 7s 8s 9s Ts",
     {Act::Follow, Act::Follow, Act::Follow, Act::StakeEverything},
     {{ComputerBets(1113), PlayerFollows(1113)},
      {ComputerBets(441), PlayerFollows(441)},
      {ComputerBets(627), PlayerFollows(627)},
      {PlayerStakesAll(7814), ComputerFolds()}},
     RoundResult::ComputerFolded,
     4372},
    {"Showdown",
     "Th 7s As 4d 2c",
     "6h 7h Kc Td 8s",
     {Act::Follow, Act::Follow, Act::Follow, Act::Follow},
     {{ComputerBets(371), PlayerFollows(371)},
      {ComputerBets(160), PlayerFollows(160)},
      {ComputerBets(703), PlayerFollows(703)},
      {ComputerBets(181), PlayerFollows(181)}},
     RoundResult::ComputerWins,
     2840},
    {"ShowdownTie",
     "Ah Kc Qd Js 9h",
     "Ad Kd Qc Jc 9s",
     {Act::Follow, Act::Follow, Act::Follow},
     {{ComputerBets(371), PlayerFollows(371)},
      {ComputerBets(160), PlayerFollows(160)},
      {ComputerStakesAll(9464), PlayerFollows(9464)},
      {}},
     RoundResult::Tie,
     20000},
};

class HandHistoryTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    keeper_.BeginVisit("ANN", false);
    t.rounds = &keeper_;
    // Yes to staking everything; another match after a bankruptcy as asked.
    t.window.answerer = [this](MessageKind, const std::string& text) {
      return text.find("破產") == std::string::npos || anotherMatch_;
    };
  }

  // Sets up a round with these cards and deals its first street.
  void DealRound(const std::string& computer, const std::string& player) {
    t.Do(BtRunGameClick);
    ASSERT_TRUE(t.game.RoundOpen && t.game.DealReady);
    t.SetCards(computer, player);
    t.Do(BtRunGameClick);
  }

  void Do(Act act) {
    switch (act) {
      case Act::Follow:
        return t.Do(BtDialogFollowClick);
      case Act::Bet10:
        return t.Stake("10");
      case Act::Stake100:
        return t.Stake("100");
      case Act::StakeEverything:
        return t.Stake("99999");
      case Act::Fold:
        return t.Do(BtRunGameClick);
      case Act::TurnComputerHole:
        return t.Do(Card1Click);
    }
  }

  // The round as the table showed it: its cards where they lay, the
  // computer's closing words, the pot and the money.
  void ExpectAgreesWithTheTable(const HistoryRound& round) {
    const DealtCardArray& cards = t.game.DealtCards;
    EXPECT_EQ(round.Match, t.game.MatchNumber);
    EXPECT_EQ(round.Ante, 5);
    EXPECT_EQ(round.PlayerHole, cards[6]);
    int streetsShown = 0;
    for (int street = 1; street <= 4; ++street) streetsShown += t.Visible(CardControl(street + 1));
    ASSERT_EQ(static_cast<int>(round.Streets.size()), streetsShown);
    for (int street = 1; street <= streetsShown; ++street) {
      const HistoryStreet& recorded = round.Streets[static_cast<size_t>(street - 1)];
      EXPECT_EQ(recorded.Number, street);
      EXPECT_EQ(recorded.ComputerUp, cards[street + 1]);
      EXPECT_EQ(recorded.PlayerUp, cards[street + 6]);
    }
    if (t.display.CardAt(1).FaceUp)
      EXPECT_EQ(round.ComputerHole, cards[1]);
    else
      EXPECT_EQ(round.ComputerHole, std::nullopt);
    EXPECT_EQ(round.Said, t.display[Control::LabelMessg].Text);
    EXPECT_EQ(round.Pot, t.game.PotMoney);
    EXPECT_EQ(round.ComputerMoney, t.game.ComputerMoney + t.game.ComputerWinnings);
    EXPECT_EQ(round.PlayerMoney, t.game.PlayerMoney + t.game.PlayerWinnings);
  }

  const HistoryRound& Last() const { return *LastRound(t.history); }

  // Every decided round of the visit is in the hand database as played.
  void ExpectKeptAsPlayed() {
    keeper_.WaitUntilWritten();
    EXPECT_EQ(keeper_.TakeNotice(), std::nullopt);
    std::vector<HistoryRound> played;
    for (const HistoryMatch& match : t.history.Matches)
      for (const HistoryRound& round : match.Rounds)
        if (round.Result != RoundResult::InPlay) played.push_back(round);
    std::vector<HistoryRound> kept;
    for (const StoredRound& stored : HandStore(database_).ReadRounds())
      kept.push_back(stored.Round);
    EXPECT_EQ(kept, played);
  }

  bool anotherMatch_ = false;
  TemporaryDirectory folder_;
  std::string database_ = (folder_.path() / kHandStoreFileName).string();
  RoundKeeper keeper_{database_};
};

class HistoryOfARound : public HandHistoryTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(HistoryOfARound, RecordsWhatTheTableShowed) {
  const RoundCase& c = GetParam();
  Open();
  DealRound(c.computer, c.player);
  for (Act act : c.acts) Do(act);
  ASSERT_EQ(t.Text(Control::BtRunGame), c.result == RoundResult::PlayerFolded ? "玩下一局" : "OK")
      << "the round is decided";

  ASSERT_NE(LastRound(t.history), nullptr);
  const HistoryRound& round = Last();
  EXPECT_EQ(round.Number, 1);
  ASSERT_EQ(round.Streets.size(), c.streets.size());
  for (size_t i = 0; i < c.streets.size(); ++i)
    EXPECT_EQ(WithoutMoney(round.Streets[i].Moves), c.streets[i]) << "street " << i + 1;
  // The money after each move: a match's money is all there, the pot only
  // grows, a fold moves nothing, and the last move leaves the pot divided.
  const HistoryMove* last = nullptr;
  for (const HistoryStreet& street : round.Streets) {
    for (const HistoryMove& move : street.Moves) {
      EXPECT_EQ(move.Pot + move.ComputerMoney + move.PlayerMoney, 20000);
      if (last) {
        EXPECT_GE(move.Pot, last->Pot);
        if (move.Kind == MoveKind::Fold) {
          EXPECT_EQ(move.Pot, last->Pot);
        }
      }
      last = &move;
    }
  }
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Pot, c.pot);
  EXPECT_EQ(round.Result, c.result);
  EXPECT_EQ(round.Pot, c.pot);
  ExpectAgreesWithTheTable(round);

  const bool compared = c.result == RoundResult::ComputerWins ||
                        c.result == RoundResult::PlayerWins || c.result == RoundResult::Tie;
  if (compared) {
    const ClassifiedHand computer = ClassifyHand(t.game.DealtCards, kComputerHand, 5);
    const ClassifiedHand player = ClassifyHand(t.game.DealtCards, kPlayerHand, 5);
    EXPECT_EQ(round.ComputerHand, (ShownHand{computer.Category, computer.Ranks}));
    EXPECT_EQ(round.PlayerHand, (ShownHand{player.Category, player.Ranks}));
  } else {
    EXPECT_EQ(round.ComputerHand, std::nullopt);
  }

  // The bankrolls it gives are those the next round starts with.
  const HistoryRound decided = round;
  t.Do(BtRunGameClick);
  if (t.game.MatchNumber == 1) {
    EXPECT_EQ(t.game.ComputerMoney, decided.ComputerMoney);
    EXPECT_EQ(t.game.PlayerMoney, decided.PlayerMoney);
  }
  ExpectKeptAsPlayed();
}

INSTANTIATE_TEST_SUITE_P(Rounds, HistoryOfARound, ::testing::ValuesIn(kRounds),
                         [](const auto& info) { return info.param.name; });

// Each move's money goes in as it is paid: a raise pays what was owed too,
// and the player's all-in and the computer's follow of it are paid one by one.
TEST_F(HandHistoryTest, TheMoneyAfterEachMove) {
  Open();
  DealRound("Kd Kc Qh 3d 4c", "6s 7s 8s 9s Ts");
  Do(Act::StakeEverything);
  const Moves expected = {
      {HandSide::Computer, MoveKind::Bet, 1113, {"我下注 $%1\r輪到你", {"1113"}}, 1123, 8882, 9995},
      {HandSide::Player, MoveKind::AllIn, 8882, {}, 11118, 8882, 0},
      {HandSide::Computer, MoveKind::Follow, 8882, {"好，我跟", {}}, 20000, 0, 0},
  };
  EXPECT_EQ(Last().Streets[0].Moves, expected);
}

TEST_F(HandHistoryTest, TheComputersHoleCardOnlyOnceThePlayerHasSeenIt) {
  Open();
  DealRound("Kd Kc Qh 3d 4c", "6s 7s 8s 9s Ts");
  Do(Act::Fold);
  EXPECT_EQ(Last().ComputerHole, std::nullopt) << "face down after the fold";
  EXPECT_EQ(Last().ComputerHoleDealt, t.game.DealtCards[1]) << "kept all the same";
  Do(Act::TurnComputerHole);
  EXPECT_EQ(Last().ComputerHole, t.game.DealtCards[1]);
  // Turned face down again, it has still been seen.
  Do(Act::TurnComputerHole);
  EXPECT_FALSE(t.display.CardAt(1).FaceUp);
  EXPECT_EQ(Last().ComputerHole, t.game.DealtCards[1]);
  ExpectKeptAsPlayed();
}

TEST_F(HandHistoryTest, ARoundStartsWithItsFirstDealAfterAnyCut) {
  Open();
  t.Do(BtRunGameClick);
  EXPECT_EQ(LastRound(t.history), nullptr) << "set up, nothing dealt";
  t.Do(CutCardClick);
  EXPECT_EQ(LastRound(t.history), nullptr);
  t.Do(BtRunGameClick);
  ASSERT_NE(LastRound(t.history), nullptr);
  EXPECT_EQ(Last().PlayerHole, t.game.DealtCards[6]);
  // Its seed deals the cards of the cut again.
  RandomSource seed{Last().DealSeed};
  EXPECT_EQ(DealTenCards(seed), t.game.DealtCards);
  ASSERT_EQ(Last().Streets.size(), 1u);
  EXPECT_EQ(Last().Streets[0].PlayerUp, t.game.DealtCards[7]);
}

TEST_F(HandHistoryTest, RoundsAreNumberedWithinTheirMatchAndABankruptcyEndsTheMatch) {
  anotherMatch_ = true;
  Open();
  DealRound("2d 5c 9h 3c 4d", "Kh 5d 7s 8c Jc");  // the computer drops out at once
  DealRound("Kd Kc Qh 3d 4c", "6s 7s 8s 9s Ts");
  Do(Act::StakeEverything);
  ASSERT_EQ(t.game.ComputerMoney + t.game.ComputerWinnings, 0);
  ASSERT_EQ(t.history.Matches.size(), 1u);
  EXPECT_EQ(t.history.Matches[0].End, MatchEnd::Playing);

  t.Do(BtRunGameClick);  // the computer is bankrupt: another match
  ASSERT_EQ(t.game.MatchNumber, 2);
  ASSERT_EQ(t.history.Matches.size(), 2u);
  EXPECT_EQ(t.history.Matches[0].End, MatchEnd::ComputerBankrupt);
  EXPECT_EQ(t.history.Matches[0].Rounds.size(), 2u);
  EXPECT_EQ(t.history.Matches[0].Rounds[1].Number, 2);
  EXPECT_EQ(t.history.Matches[1].Number, 2);
  EXPECT_TRUE(t.history.Matches[1].Rounds.empty());

  DealRound("2d 5c 9h 3c 4d", "Kh 5d 7s 8c Jc");
  Do(Act::Fold);  // the player, who won last, has the say on the tie
  ASSERT_EQ(t.history.Matches[1].Rounds.size(), 1u);
  EXPECT_EQ(Last().Match, 2);
  EXPECT_EQ(Last().Number, 1);
  ExpectAgreesWithTheTable(Last());
  ExpectKeptAsPlayed();
}

TEST_F(HandHistoryTest, APlayersBankruptcyEndsTheMatchToo) {
  Open();
  DealRound("6s 7s 8s 9s Ts", "2d 3c 4h Jd 5c");
  for (Act act : {Act::Follow, Act::Follow, Act::Bet10, Act::Follow}) Do(act);
  ASSERT_EQ(Last().PlayerMoney, 0);
  t.Do(BtRunGameClick);  // No to another match: the table closes
  EXPECT_TRUE(t.window.released);
  ASSERT_EQ(t.history.Matches.size(), 1u);
  EXPECT_EQ(t.history.Matches[0].End, MatchEnd::PlayerBankrupt);
  ExpectKeptAsPlayed();
}

TEST_F(HandHistoryTest, ANewTableVisitStartsAnEmptyHistory) {
  Open();
  EXPECT_EQ(t.history.PlayerName, "ANN");
  DealRound("2d 5c 9h 3c 4d", "Kh 5d 7s 8c Jc");
  t.Do(Exit1Click);  // Yes: the forfeit closes the table
  ASSERT_TRUE(t.window.released);
  ASSERT_EQ(t.game.MatchNumber, 0);

  t.lobbyState.ChosenName = "BOB";
  Open();
  EXPECT_EQ(t.history.PlayerName, "BOB");
  ASSERT_EQ(t.history.Matches.size(), 1u);
  EXPECT_TRUE(t.history.Matches[0].Rounds.empty());
}

}  // namespace
}  // namespace test
}  // namespace durorave
