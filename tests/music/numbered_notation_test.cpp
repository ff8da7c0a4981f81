#include "music/numbered_notation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace durorave::tunes {

void PrintTo(const MelodyNote& n, std::ostream* os) {
  *os << "{" << n.Start << ", " << n.Length << ", " << n.Pitch << "}";
}

namespace {

constexpr int kC4 = 60;
constexpr int kBeat = kTicksPerBeat;

struct NotationCase {
  const char* text;
  int beatsPerBar;
  std::vector<MelodyNote> notes;
  int bars;
  int pickup;
};

class Notation : public ::testing::TestWithParam<NotationCase> {};

TEST_P(Notation, GivesNotesWithTheirTimesAndPitches) {
  const NotationCase& c = GetParam();
  const Melody melody = ParseNumberedNotation(c.text, kC4, c.beatsPerBar);
  EXPECT_EQ(melody.Notes, c.notes);
  EXPECT_EQ(melody.Bars, c.bars);
  EXPECT_EQ(melody.PickupTicks, c.pickup);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Notation,
    ::testing::Values(
        // Degrees of the major scale, octaves, accidentals.
        NotationCase{"| 1 3 5 7 | 1' 5, #4 b7 |",
                     4,
                     {{0, kBeat, 60},
                      {kBeat, kBeat, 64},
                      {2 * kBeat, kBeat, 67},
                      {3 * kBeat, kBeat, 71},
                      {4 * kBeat, kBeat, 72},
                      {5 * kBeat, kBeat, 55},
                      {6 * kBeat, kBeat, 66},
                      {7 * kBeat, kBeat, 70}},
                     2,
                     0},
        // Eighths without spaces, a dotted quarter, a rest, holds over a bar line.
        NotationCase{"| 6_1'_ 2. 3_ | 0 5 - | - - 1 |",
                     3,
                     {{0, kBeat / 2, 69},
                      {kBeat / 2, kBeat / 2, 72},
                      {kBeat, 3 * kBeat / 2, 62},
                      {5 * kBeat / 2, kBeat / 2, 64},
                      {4 * kBeat, 4 * kBeat, 67},
                      {8 * kBeat, kBeat, 60}},
                     3,
                     0},
        // A pickup comes before the first bar; || is one bar line.
        NotationCase{"3_ 3_ | 5 - - || 1 - - |",
                     3,
                     {{-kBeat, kBeat / 2, 64},
                      {-kBeat / 2, kBeat / 2, 64},
                      {0, 3 * kBeat, 67},
                      {3 * kBeat, 3 * kBeat, 60}},
                     2,
                     kBeat}));

class BadNotation : public ::testing::TestWithParam<const char*> {};

TEST_P(BadNotation, IsRefused) {
  EXPECT_THROW(ParseNumberedNotation(GetParam(), kC4, 4), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadNotation,
                         ::testing::Values("| 1 2 3 |",            // a bar too short
                                           "| 1 2 3 4 5 |",        // a bar too long
                                           "1 2 3 4 | 1 - - - |",  // a pickup of a whole bar
                                           "| 1 2 8 4 |",          // no degree 8
                                           "| 1 2 x 4 |",          // not a note
                                           "| 1 2 3 4 | 1 2"));    // the last bar unfinished
}  // namespace
}  // namespace durorave::tunes
