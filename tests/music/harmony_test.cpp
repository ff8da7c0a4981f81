#include "music/harmony.h"

#include <gtest/gtest.h>

#include <sstream>

#include "music/arranger.h"
#include "music/numbered_notation.h"
#include "music/tune_book.h"

namespace durorave::tunes {
namespace {

constexpr int kC4 = 60;
constexpr int kD4 = 62;
constexpr int kG4 = 67;

std::vector<std::string> Names(const std::vector<HarmonyStep>& steps, int home) {
  std::vector<std::string> names;
  for (const HarmonyStep& step : steps) names.push_back(ChordName(step.Harmony, home));
  return names;
}

std::string Join(const std::vector<std::string>& names) {
  std::ostringstream out;
  for (const std::string& name : names) out << name << ' ';
  return out.str();
}

struct CadenceCase {
  const char* what;
  const char* melody;
  int tonic;
  int beatsPerBar;
  int chordBeats;
  // The chord expected in each stretch: a name, names split by '|', or "*".
  std::vector<std::string> chords;
};

class Cadence : public ::testing::TestWithParam<CadenceCase> {};

TEST_P(Cadence, GetsItsChords) {
  const CadenceCase& c = GetParam();
  const Melody melody = ParseNumberedNotation(c.melody, c.tonic, c.beatsPerBar);
  const std::vector<std::string> got =
      Names(Harmonize(melody, c.tonic, {c.beatsPerBar, c.chordBeats, 0, false}), c.tonic);
  ASSERT_EQ(got.size(), c.chords.size()) << Join(got);
  for (size_t k = 0; k < got.size(); ++k) {
    if (c.chords[k] == "*") continue;
    const std::string allowed = "|" + c.chords[k] + "|";
    EXPECT_NE(allowed.find("|" + got[k] + "|"), std::string::npos)
        << c.what << ": chord " << k + 1 << " is " << got[k] << " in " << Join(got);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Cadence,
    ::testing::Values(
        CadenceCase{"a held fourth degree before the final tonic",
                    "| 3 5 1' 5 | 4 - - - | 1 - - - |",
                    kC4,
                    4,
                    2,
                    {"*", "*", "*", "G7", "C", "C"}},
        CadenceCase{"a held fourth degree before a phrase that rests on the tonic",
                    "| 5 4 3 2 | 4 - - - | 1 - - - | 3 4 5 6 | 5 - 4 - | 3 - 2 - | 1 - - - |",
                    kC4,
                    4,
                    2,
                    {"*", "*", "*", "G7", "C", "C", "*", "*", "*", "*", "*", "G|G7", "C", "C"}},
        CadenceCase{"Dreaming of Home and Mother's last phrase, the fourth held over 7",
                    "| 5 3_5_ 1'. 7_ | 6 1' 5 - | 5 2_3_ 4. 7,_ | 1 - - 0 |",
                    kD4,
                    4,
                    2,
                    {"D", "*", "*", "*", "*", "A7", "D", "D"}},
        CadenceCase{"the Minuet in G's cadence in D: ii, V, I of D, not C and G",
                    "| 3' 1'_2'_3'_1'_ | 2' 5_6_7_5_ | 1' 6_7_1'_5_ | #4 3_#4_ 2 | 2_3_#4_5_6_7_ "
                    "| 1' 7 6 | 7 2 #4 | 5 - - | 5 1_7,_ 1 | 6 1_7,_ 1 | 5 4 3 | 2_1_7,_1_ 2 "
                    "| 5,_6,_7,_1_2_3_ | 4 3 2 | 3_5_ 1 7, | 1 - - |",
                    kG4,
                    3,
                    3,
                    {"*", "*", "*", "A7|A", "*", "Em|A7", "A|A7", "D", "*", "*", "*", "*", "*", "*",
                     "D|D7", "G"}},
        CadenceCase{"a phrase resting on the fifth without a raised fourth stays at home",
                    "| 3 4 5 | 6 5 4 | 5 - - | 3 2 1 | 2 7, 2 | 1 - - |",
                    kC4,
                    3,
                    3,
                    {"C", "*", "C|G", "*", "G|G7", "C"}}));

TEST(Modulation, MarksTheStretchInTheDominantsKey) {
  const Melody melody = ParseNumberedNotation(
      "| 1' 6_7_1'_5_ | #4 3_#4_ 2 | 1' 7 6 | 7 2 #4 | 5 - - | 3 2 1 | 2 7, 2 | 1 - - |", kG4, 3);
  const std::vector<HarmonyStep> steps = Harmonize(melody, kG4, {3, 3, 0, false});
  std::vector<int> keys;
  for (const HarmonyStep& step : steps) keys.push_back(step.Key);
  EXPECT_EQ(keys, (std::vector<int>{0, 7, 7, 7, 7, 0, 0, 0}));
}

// Every tune closes dominant (or dominant seventh) to tonic in its home key,
// every time through its melody, in major and minor tunes.
TEST(TuneBookHarmony, EveryPassEndsDominantToTonic) {
  for (const Tune& tune : TuneBook()) {
    for (const Section& section : tune.Sections) {
      const HarmonyRules rules = HarmonyRulesOf(tune, section);
      const Melody melody = ParseNumberedNotation(section.Melody, tune.Tonic, tune.BeatsPerBar);
      const std::vector<HarmonyStep> steps = Harmonize(melody, tune.Tonic, rules);
      const int lastStart = melody.Notes.back().Start;
      size_t last = 0;
      while (last + 1 < steps.size() && steps[last + 1].Start <= lastStart) ++last;
      ASSERT_GT(last, 0u) << tune.FileName;
      const Mode mode = rules.Tonality;
      const std::string home = mode == Mode::Minor ? "i" : "I";
      const std::string penultimate = RomanNumeral(steps[last - 1].Harmony, 0, mode);
      EXPECT_TRUE(penultimate == "V" || penultimate == "V7")
          << tune.FileName << ": " << penultimate << " before the last note";
      EXPECT_EQ(RomanNumeral(steps[last].Harmony, 0, mode), home) << tune.FileName;
      EXPECT_EQ(RomanNumeral(steps.back().Harmony, 0, mode), home) << tune.FileName;
    }
  }
}

}  // namespace
}  // namespace durorave::tunes
