/*
 * Tests for the ten-slot player registry, where slots 1 to 9 form the ranking shown and slot 10
 * holds the current player. Each test fills a registry with the fixture's SetPlayer, runs one
 * registry routine on it, and checks the slots, names or rows it leaves. Stored rates are compared
 * as Real48 bytes, so a rate must survive rounding to six bytes exactly. The record view works on
 * the results so far and must leave the registry byte for byte unchanged.
 */
#include "records/player_registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "support/registry_fixture.h"

namespace durorave {
namespace {

using Names = std::vector<std::string>;

// The expected rate is kept as a long double and only rounded to Real48 in the test, the same
// rounding a stored rate goes through.
struct RateCase {
  int32_t win;
  int32_t loss;
  long double rate;
};

// Names each instance by its results, as in "3:1", in test output.
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.win << ":" << c.loss; }

class CalWinRateCase : public ::testing::TestWithParam<RateCase> {};

// Slot 1 starts at 0.5 so that any write by CalWinRate outside slot 10 would show.
TEST_P(CalWinRateCase, RatesSlotTenOnly) {
  PlayerRegistry registry;
  SetPlayer(registry, 1, "OTHER", 9, 0, 0.5L);
  registry.PlayerRecs[10].Win = GetParam().win;
  registry.PlayerRecs[10].Loss = GetParam().loss;
  CalWinRate(registry);
  EXPECT_EQ(registry.PlayerRecs[10].WinRate.Bytes(), Real48::Round(GetParam().rate).Bytes());
  EXPECT_EQ(registry.PlayerRecs[1].WinRate.Value(), 0.5);
}

// Wins over losses (at least 1), plus a thousandth per match played.
INSTANTIATE_TEST_SUITE_P(Examples, CalWinRateCase,
                         ::testing::Values(RateCase{3, 1, 3.004L}, RateCase{5, 0, 5.005L},
                                           RateCase{0, 2, 0.002L}, RateCase{0, 0, 0.0L},
                                           RateCase{0, 1, 0.001L}, RateCase{2, 1, 2.003L},
                                           RateCase{4, 2, 2.006L},
                                           RateCase{7, 3, 7.0L / 3 + 0.010L}));

// The stale 3.0 in slot 10 must be overwritten: 0 wins and 0 losses store all six bytes as zero,
// not keep the old rate.
TEST(CalWinRate, NothingPlayedStoresSixZeroBytes) {
  PlayerRegistry registry;
  registry.PlayerRecs[10].WinRate = Real48::Round(3.0L);
  CalWinRate(registry);
  EXPECT_EQ(registry.PlayerRecs[10].WinRate.Bytes(), (std::array<uint8_t, 6>{}));
}

struct SortCase {
  const char* what;
  // Name and stored rate of slots 1..10; an empty name is an empty slot (rate 0).
  std::vector<std::pair<std::string, long double>> slots;
  Names expected;
};

void PrintTo(const SortCase& c, std::ostream* os) { *os << c.what; }

class SortRecCase : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortRecCase, RanksByStoredRateKeepingTheOrderOfEqualRates) {
  PlayerRegistry registry;
  // Each slot's wins are set to its slot number so that records with equal names or rates still
  // differ.
  for (int slot = 1; slot <= 10; ++slot) {
    const auto& [name, rate] = GetParam().slots[slot - 1];
    SetPlayer(registry, slot, name, slot, 0, rate);
  }
  // Ranking is by the rate already stored; SortRec does not recompute it from wins and losses.
  SortRec(registry);
  EXPECT_EQ(SlotNames(registry), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SortRecCase,
    ::testing::Values(SortCase{"one loss and no win still ranks above every empty row",
                               {{"A", 2.0L},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"NEW", 0.001L}},
                               {"A", "NEW", "", "", "", "", "", "", "", ""}},
                      SortCase{"the same ratio over more matches ranks higher",
                               {{"TWO", 2.003L},
                                {"FOUR", 2.006L},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0}},
                               {"FOUR", "TWO", "", "", "", "", "", "", "", ""}},
                      SortCase{"equal rates keep their slot order",
                               {{"P", 1.002L},
                                {"Q", 3.004L},
                                {"R", 1.002L},
                                {"S", 1.002L},
                                {"T", 3.004L},
                                {"U", 0.5L},
                                {"V", 1.002L},
                                {"W", 0.5L},
                                {"X", 3.004L},
                                {"Y", 1.002L}},
                               {"Q", "T", "X", "P", "R", "S", "V", "Y", "U", "W"}},
                      SortCase{"the lowest of all ten stays in slot 10, out of sight",
                               {{"A", 9.0L},
                                {"B", 8.0L},
                                {"C", 7.0L},
                                {"D", 6.0L},
                                {"E", 5.0L},
                                {"F", 4.0L},
                                {"G", 3.0L},
                                {"H", 2.0L},
                                {"I", 1.0L},
                                {"LOW", 0.002L}},
                               {"A", "B", "C", "D", "E", "F", "G", "H", "I", "LOW"}},
                      SortCase{"a new best rate in slot 10 climbs to slot 1",
                               {{"A", 9.0L},
                                {"B", 8.0L},
                                {"C", 7.0L},
                                {"D", 6.0L},
                                {"E", 5.0L},
                                {"F", 4.0L},
                                {"G", 3.0L},
                                {"H", 2.0L},
                                {"I", 1.0L},
                                {"TOP", 9.5L}},
                               {"TOP", "A", "B", "C", "D", "E", "F", "G", "H", "I"}},
                      SortCase{"3.004 stays above 3.003 after storing",
                               {{"LOW", 3.003L},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"", 0},
                                {"HIGH", 3.004L}},
                               {"HIGH", "LOW", "", "", "", "", "", "", "", ""}}));

// With every other slot empty at rate 0, slot 10's 3.004 moves to slot 1. memcmp then checks every
// byte of the record, Spare and Padding included, went with it.
TEST(SortRec, MovesWholeRecordsWithSpareAndPadding) {
  PlayerRegistry registry;
  SetPlayer(registry, 10, "UP", 3, 1, 3.004L);
  registry.PlayerRecs[10].Spare = 77;
  registry.PlayerRecs[10].Padding = {0xAB, 0xCD};
  const PlayerRecord moved = registry.PlayerRecs[10];
  SortRec(registry);
  EXPECT_EQ(0, std::memcmp(&registry.PlayerRecs[1], &moved, sizeof moved));
}

// An answer of 10 means not found. Slot 10 never counts, the match is exact and case-sensitive,
// and an empty name is not found even though empty slots hold empty names.
TEST(FindPlayerRank, TheLastListedMatchWinsAndOnlySlotsOneToNineCount) {
  PlayerRegistry registry;
  SetPlayer(registry, 2, "ANN", 1, 0, 1.001L);
  SetPlayer(registry, 7, "ANN", 0, 1, 0.001L);
  SetPlayer(registry, 4, "BOB", 0, 0, 0);
  SetPlayer(registry, 10, "CAT", 0, 0, 0);
  const struct {
    std::string name;
    int rank;
  } cases[] = {{"ANN", 7}, {"BOB", 4}, {"bob", 10}, {"BO", 10}, {"CAT", 10}, {"", 10}, {"ZED", 10}};
  for (const auto& c : cases) EXPECT_EQ(FindPlayerRank(registry, c.name), c.rank) << c.name;
}

// The first Assign fills all 15 bytes, so the bytes left behind by the later, shorter ones are
// visible.
TEST(ShortString15, AssignKeepsWholeCharactersAndLeavesTheBytesPastTheLength) {
  ShortString15 name;
  name.Assign("ABCDEFGHIJKLMNO");
  // 14 letters plus a two-byte Big5 character would need 16 bytes, so the whole character is
  // dropped and the length is 14. Byte 14 keeps the 'O' from before.
  name.Assign("ABCDEFGHIJKLMN\xB3\xAF");  // 陳 would cross byte 15
  EXPECT_EQ(name.Bytes(), "ABCDEFGHIJKLMN");
  EXPECT_EQ(name.Chars[14], 'O');
  name.Assign("AB");
  EXPECT_EQ(name.Bytes(), "AB");
  EXPECT_EQ(name.Chars[2], 'C');
  // Bytes() caps a length above 15 at the 15 bytes the field holds.
  name.Length = 200;  // as a corrupt file may hold it
  EXPECT_EQ(name.Bytes().size(), 15u);
}

// Only lengths and counters are reset. The name's characters and the padding stay as they were, as
// the checks on Chars[0] and Padding show.
TEST(ClearRec, EmptiesTheFieldsAndLeavesTheOtherBytes) {
  PlayerRegistry registry;
  SetPlayer(registry, 4, "ANN", 3, 1, 3.004L);
  PlayerRecord& rec = registry.PlayerRecs[4];
  rec.Spare = 5;
  SetRawBytes(rec.Password, "\xC1\xC2");
  rec.Padding = {1, 2};
  ClearRec(registry, 4);
  EXPECT_EQ(rec.Name.Length, 0);
  EXPECT_EQ(rec.Password.Length, 0);
  EXPECT_EQ(rec.Win, 0);
  EXPECT_EQ(rec.Loss, 0);
  EXPECT_EQ(rec.Spare, 0);
  EXPECT_EQ(rec.WinRate.Bytes(), (std::array<uint8_t, 6>{}));
  EXPECT_EQ(rec.Name.Chars[0], 'A');
  EXPECT_EQ(rec.Padding, (std::array<uint8_t, 2>{1, 2}));
}

TEST(InitRecs, EmptiesTheRankingAndKeepsTheCurrentPlayer) {
  PlayerRegistry registry;
  // Slot n gets name Pn, n wins, 1 loss and rate n, so slot 10 can be told apart by its 10 wins
  // afterwards.
  for (int slot = 1; slot <= 10; ++slot)
    SetPlayer(registry, slot, "P" + std::to_string(slot), slot, 1, slot);
  InitRecs(registry);
  EXPECT_EQ(SlotNames(registry), (Names{"", "", "", "", "", "", "", "", "", "P10"}));
  EXPECT_EQ(registry.PlayerRecs[10].Win, 10);
}

TEST(PlayerLoss, CountsALossForTheGivenSlot) {
  PlayerRegistry registry;
  PlayerLoss(registry, 10);
  PlayerLoss(registry, 10);
  PlayerLoss(registry, 1);
  EXPECT_EQ(registry.PlayerRecs[10].Loss, 2);
  EXPECT_EQ(registry.PlayerRecs[1].Loss, 1);
  // Slot 0 and slot 11 lie outside 1 to 10 and must throw, not write past the table.
  EXPECT_THROW(PlayerLoss(registry, 0), std::out_of_range);
  EXPECT_THROW(PlayerLoss(registry, 11), std::out_of_range);
}

// Slot 10's player is set but must appear in no row checked. The name bytes are Big5 and must come
// back as text, and a million losses are shown in full.
TEST(DisplayRec, ShowsTitlesNamesAsTextAndResults) {
  PlayerRegistry registry;
  SetPlayer(registry, 1, "\xB3\xAF\xA4\x6A\xA4\xE5", 3, 12, 0.25L);  // 陳大文 in Big5
  SetPlayer(registry, 9, "ANN", 0, 0, 0);
  registry.PlayerRecs[9].Loss = 1000000;
  SetPlayer(registry, 10, "HIDDEN", 1, 1, 0);
  const Ranking rows = DisplayRec(registry);
  EXPECT_EQ(rows[0].Title, "賭神");
  EXPECT_EQ(rows[0].Name, "陳大文");
  EXPECT_EQ(rows[0].Results, "3:12");
  EXPECT_EQ(rows[4].Title, "賭俠");
  // Row 4 is slot 5, never set, so it shows an empty name and 0:0.
  EXPECT_EQ(rows[4].Name, "");
  EXPECT_EQ(rows[4].Results, "0:0");
  EXPECT_EQ(rows[8].Title, "賭屎");
  EXPECT_EQ(rows[8].Results, "0:1000000");
}

struct VisitSoFar {
  const char* name;
  long double storedRate;          // the rate the visit began with
  int32_t win, loss;               // the results after this visit's matches so far
  std::vector<std::string> shown;  // the names of the first three rows
};

class RecordViewOfAVisit : public ::testing::TestWithParam<VisitSoFar> {};

// The player's own row was emptied when the visit began; slot 10 holds the
// rate stored before the visit and the results so far. The view places the
// player by those results and changes nothing.
TEST_P(RecordViewOfAVisit, PlacesTheCurrentPlayerByTheResultsSoFar) {
  // ANN's rate is 4/2 + 0.006 = 2.006. BOB's is 0/1 + 0.001 = 0.001.
  PlayerRegistry registry;
  SetPlayer(registry, 1, "ANN", 4, 2, 2.006L);
  SetPlayer(registry, 2, "BOB", 0, 1, 0.001L);
  SetPlayer(registry, 10, "CAT", GetParam().win, GetParam().loss, GetParam().storedRate);
  // A full copy is kept so that the memcmp at the end can prove RecordViewRanking changed nothing.
  const PlayerRegistry before = registry;

  const Ranking rows = RecordViewRanking(registry);
  EXPECT_EQ(rows[0].Title, "賭神");
  EXPECT_EQ((std::vector<std::string>{rows[0].Name, rows[1].Name, rows[2].Name}), GetParam().shown);
  // Only when CAT is among the rows is its results text checked. With 0:0 it is not in the first
  // three rows.
  for (const RankingRow& row : rows) {
    if (row.Name != "CAT") continue;
    EXPECT_EQ(row.Results, std::to_string(GetParam().win) + ":" + std::to_string(GetParam().loss));
  }
  // Row 3 is slot 4, an empty row, at 0:0.
  EXPECT_EQ(rows[3].Results, "0:0");
  EXPECT_EQ(0, std::memcmp(&registry, &before, sizeof registry));
}

INSTANTIATE_TEST_SUITE_P(
    Visits, RecordViewOfAVisit,
    ::testing::Values(VisitSoFar{"UnchangedByTheVisit", 9.01L, 9, 1, {"CAT", "ANN", "BOB"}},
                      VisitSoFar{"NewAndWonOnce", 0, 1, 0, {"ANN", "CAT", "BOB"}},
                      VisitSoFar{"NewAndLostOnce", 0, 0, 1, {"ANN", "BOB", "CAT"}},
                      VisitSoFar{"RoseAboveTheFirst", 1.001L, 5, 1, {"CAT", "ANN", "BOB"}},
                      VisitSoFar{"FellBelowTheFirst", 9.01L, 9, 5, {"ANN", "CAT", "BOB"}},
                      VisitSoFar{"NewWithoutAMatch", 0, 0, 0, {"ANN", "BOB", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace durorave
