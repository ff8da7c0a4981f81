// The rules of harmony and of the edges the arranger keeps: each shown to
// catch its fault in a few hand-made notes, then kept by every tune.
#include "music/tune_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "built_tune.h"
#include "music/arranger.h"

namespace durorave::tunes {
namespace {

struct Note {
  int channel;
  double beat, beats;  // from the first bar line
  int pitch;
};

// A pass of 4/4 in C major at a beat a second.
TuneScore Fixture(const std::vector<Note>& notes) {
  TuneScore score;
  score.Division = 480;
  score.BeatsPerBar = 4;
  score.Tempi = {{0, 60.0}};
  for (const Note& n : notes) {
    const auto on = uint32_t(n.beat * 480), off = uint32_t((n.beat + n.beats) * 480);
    score.Notes.push_back({n.channel, on, off, n.beat, n.beat + n.beats, n.pitch, 80});
    score.End = std::max(score.End, off);
  }
  std::sort(score.Notes.begin(), score.Notes.end(), [](const ScoreNote& a, const ScoreNote& b) {
    return std::tie(a.On, a.Channel, a.Pitch) < std::tie(b.On, b.Channel, b.Pitch);
  });
  score.Sections = {{"Pass 1", 0, score.End}};
  score.Keys = {{0, 0, false}};
  return score;
}

std::vector<Note> Chord(double beat, double beats, std::initializer_list<int> pitches) {
  std::vector<Note> notes;
  for (int p : pitches) notes.push_back({kChordChannel, beat, beats, p});
  return notes;
}

std::vector<Note> Join(std::initializer_list<std::vector<Note>> parts) {
  std::vector<Note> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct RuleCase {
  const char* what;
  std::vector<RuleBreak> (*rule)(const TuneScore&);
  std::vector<Note> notes;
  size_t breaks;
};

void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.what; }

class RuleOnFixture : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleOnFixture, FindsItsFaults) {
  const RuleCase& c = GetParam();
  const std::vector<RuleBreak> found = c.rule(Fixture(c.notes));
  std::string places;
  for (const RuleBreak& b : found) places += Describe(b) + "\n";
  EXPECT_EQ(found.size(), c.breaks) << c.what << "\n" << places;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuleOnFixture,
    ::testing::Values(
        RuleCase{"E held over F major rubs a major seventh", HeldRubs,
                 Join({{{kLeadChannel, 0, 2, 76}}, Chord(0, 2, {65, 69, 72})}), 1},
        RuleCase{"E held over C major does not", HeldRubs,
                 Join({{{kLeadChannel, 0, 2, 76}}, Chord(0, 2, {60, 64, 67})}), 0},
        RuleCase{"a rub under an eighth note is a passing one", HeldRubs,
                 Join({{{kLeadChannel, 0, 0.5, 76}, {kLeadChannel, 0.5, 1.5, 77}},
                       Chord(0, 2, {65, 69, 72})}),
                 0},
        RuleCase{"C held from F into G and falling to B is a prepared suspension", HeldRubs,
                 Join({{{kLeadChannel, 0, 4, 72}, {kLeadChannel, 4, 2, 71}},
                       Chord(0, 2, {65, 69, 72}),
                       Chord(2, 4, {67, 71, 74})}),
                 0},
        RuleCase{"the same C rising to D is not", HeldRubs,
                 Join({{{kLeadChannel, 0, 4, 72}, {kLeadChannel, 4, 2, 74}},
                       Chord(0, 2, {65, 69, 72}),
                       Chord(2, 4, {67, 71, 74})}),
                 1},
        RuleCase{"melody and bass rising in octaves on beats one and three",
                 ParallelsWithBass,
                 {{kLeadChannel, 0, 2, 72},
                  {kLeadChannel, 2, 2, 74},
                  {kBassChannel, 0, 2, 48},
                  {kBassChannel, 2, 2, 50}},
                 1},
        RuleCase{"in fifths across the bar line",
                 ParallelsWithBass,
                 {{kLeadChannel, 2, 2, 67},
                  {kLeadChannel, 4, 2, 69},
                  {kBassChannel, 2, 2, 48},
                  {kBassChannel, 4, 2, 50}},
                 1},
        RuleCase{"a third then a fifth is no fault",
                 ParallelsWithBass,
                 {{kLeadChannel, 0, 2, 64},
                  {kLeadChannel, 2, 2, 69},
                  {kBassChannel, 0, 2, 48},
                  {kBassChannel, 2, 2, 50}},
                 0},
        RuleCase{"an octave over a held bass is no fault",
                 ParallelsWithBass,
                 {{kLeadChannel, 0, 2, 72}, {kLeadChannel, 2, 2, 79}, {kBassChannel, 0, 4, 48}},
                 0},
        RuleCase{
            "a D held over the last C chord", NotesAfterTheLastChord,
            Join({{{kLeadChannel, 0, 2, 74}, {kBassChannel, 0, 4, 48}}, Chord(0, 4, {60, 64, 67})}),
            1},
        RuleCase{"a D passing into the last chord's E", NotesAfterTheLastChord,
                 Join({{{kLeadChannel, 0, 0.5, 74},
                        {kLeadChannel, 0.5, 3, 76},
                        {kBassChannel, 0, 4, 48}},
                       Chord(0, 4, {60, 64, 67})}),
                 0},
        RuleCase{
            "a IV before the last chord belongs to no last chord", NotesAfterTheLastChord,
            Join({{{kLeadChannel, 0, 8, 72}, {kBassChannel, 0, 4, 53}, {kBassChannel, 4, 4, 48}},
                  Chord(0, 4, {65, 69, 72}),
                  Chord(4, 4, {64, 67, 72})}),
            0}));

TEST(PartsNearTheMelody, NamesThePartsWithinTheMargin) {
  EXPECT_EQ(PartsNearTheMelody({{0, -20.0}, {1, -22.0}, {2, -25.0}, {3, -17.0}}, 3.0),
            (std::vector<int>{1, 3}));
  EXPECT_TRUE(PartsNearTheMelody({{1, -20.0}, {2, -30.0}}, 3.0).empty()) << "no melody, no rule";
}

struct Threshold {
  const char* rule;
  std::vector<RuleBreak> (*find)(const TuneScore&);
  size_t allowed;
};

class GeneratedTuneRules : public ::testing::TestWithParam<int> {};

// Every tune, every pass and its edges keep the rules.
TEST_P(GeneratedTuneRules, KeepTheRules) {
  const TuneScore score = ReadScore(test::ReadBuiltTune(GetParam()));
  for (const Threshold& t :
       {Threshold{"held rub", HeldRubs, 0}, Threshold{"parallel", ParallelsWithBass, 0},
        Threshold{"after the last chord", NotesAfterTheLastChord, 0}}) {
    const std::vector<RuleBreak> found = t.find(score);
    std::string places;
    for (const RuleBreak& b : found) places += "  " + Describe(b) + "\n";
    EXPECT_LE(found.size(), t.allowed) << t.rule << ":\n" << places;
  }
}

INSTANTIATE_TEST_SUITE_P(Tunes, GeneratedTuneRules, ::testing::Range(1, 11));

}  // namespace
}  // namespace durorave::tunes
