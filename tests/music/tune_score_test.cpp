// The generated tunes read back as notes: how they end, how the Minuet is
// harmonized, how clear their low register is and how they are played.
#include "music/tune_score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "built_tune.h"

namespace durorave::tunes {
namespace {

// The arranger's channels for the melody, its chords, the bass and the held chords.
constexpr int kMelody = 0, kChords = 1, kBass = 2, kHeld = 4;

TuneScore Score(int track) { return ReadScore(test::ReadBuiltTune(track)); }

std::string Names(const std::set<int>& classes) {
  static const char* kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  std::ostringstream out;
  for (int pc : classes) out << kNames[pc] << ' ';
  return out.str();
}

class GeneratedTuneScore : public ::testing::TestWithParam<int> {};

// No part holds a note outside the last chord into it, and the tune closes
// on its home chord, come to from another chord.
TEST_P(GeneratedTuneScore, EndsOnACleanHomeChord) {
  const TuneScore score = Score(GetParam());
  const FinalChord last = LastChord(score);
  for (const ScoreNote& n : last.Outside)
    ADD_FAILURE() << "channel " << n.Channel + 1 << " holds " << n.Pitch << " into the last chord ("
                  << Names(last.Tonic) << ")";
  EXPECT_TRUE(last.Cadence.ends_with(" - I") || last.Cadence.ends_with(" - i")) << last.Cadence;
  EXPECT_FALSE(last.Cadence.starts_with("?")) << last.Cadence;
}

// Two low notes a semitone to a third apart blur; below E3 only the bass
// plays, so they sound together less than a tenth of any pass.
TEST_P(GeneratedTuneScore, KeepsTheLowRegisterClear) {
  const TuneScore score = Score(GetParam());
  for (const ScoreSection& pass : score.Passes())
    EXPECT_LT(LowCrowding(score, pass.From, pass.To), 0.10) << pass.Name;
}

// Played, not printed: each pass's melody and chords vary their touch within
// bounds, and the parts sit off the printed grid by a few milliseconds, the
// accompaniment behind the melody.
TEST_P(GeneratedTuneScore, IsPlayedWithShapedTouchAndTiming) {
  const TuneScore score = Score(GetParam());
  std::map<int, std::vector<double>> offsets;  // ms from the sixteenths' grid, by channel
  size_t notes = 0, offGrid = 0;
  for (const ScoreSection& pass : score.Passes()) {
    std::map<int, std::vector<int>> velocities;
    for (const ScoreNote& n : score.Notes) {
      if (n.On < pass.From || n.On >= pass.To) continue;
      velocities[n.Channel].push_back(n.Velocity);
      const int grid = score.Division / 4;
      const int nearest = int(std::lround(double(n.On) / grid)) * grid;
      const double ms = (int(n.On) - nearest) * 60000.0 / (score.Bpm(n.On) * score.Division);
      offsets[n.Channel].push_back(ms);
      EXPECT_GE(ms, -8.0) << pass.Name << ": channel " << n.Channel + 1 << " at " << n.On;
      EXPECT_LE(ms, 30.0) << pass.Name << ": channel " << n.Channel + 1 << " at " << n.On;
      ++notes;
      if (n.On % 30 != 0) ++offGrid;
    }
    for (int channel : {kMelody, kChords}) {
      const std::vector<int>& v = velocities[channel];
      ASSERT_FALSE(v.empty()) << pass.Name << ": channel " << channel + 1;
      double mean = 0, square = 0;
      for (int x : v) mean += x / double(v.size());
      for (int x : v) square += (x - mean) * (x - mean) / double(v.size());
      const auto [low, high] = std::minmax_element(v.begin(), v.end());
      EXPECT_GE(std::sqrt(square), channel == kMelody ? 4.0 : 3.0)
          << pass.Name << ": channel " << channel + 1 << " plays too evenly";
      EXPECT_GE(*high - *low, 12) << pass.Name << ": channel " << channel + 1;
      EXPECT_LE(*high - *low, 60) << pass.Name << ": channel " << channel + 1;
    }
  }
  EXPECT_GT(offGrid, notes / 2) << offGrid << " of " << notes << " notes off the 30-tick grid";
  auto median = [&](int channel) {
    std::vector<double> v = offsets[channel];
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  for (int channel : {kChords, kBass})
    EXPECT_GE(median(channel), median(kMelody) + 3.0) << "channel " << channel + 1;
}

INSTANTIATE_TEST_SUITE_P(Tunes, GeneratedTuneScore, ::testing::Range(1, 11));

struct MinuetBar {
  const char* pass;
  int bar;
  std::set<int> chord;  // pitch classes allowed under the melody
};

class MinuetHarmony : public ::testing::TestWithParam<MinuetBar> {};

// The Minuet's "G G G" bars close on the home chord and bar 7's F sharp
// stands over the dominant, as the piece has them, in every pass of the
// first half.
TEST_P(MinuetHarmony, FollowsThePiece) {
  const MinuetBar& c = GetParam();
  const TuneScore score = Score(4);
  const auto passes = score.Passes();
  const auto pass = std::find_if(passes.begin(), passes.end(),
                                 [&](const ScoreSection& s) { return s.Name == c.pass; });
  ASSERT_NE(pass, passes.end()) << c.pass;
  const uint32_t bar = 3u * uint32_t(score.Division);
  const uint32_t from = pass->From + uint32_t(c.bar - 1) * bar, to = from + bar;
  int heard = 0;
  for (const ScoreNote& n : score.Notes) {
    if (n.On < from || n.On >= to ||
        !(n.Channel == kChords || n.Channel == kBass || n.Channel == kHeld))
      continue;
    ++heard;
    EXPECT_TRUE(c.chord.count(n.Pitch % 12))
        << c.pass << " bar " << c.bar << ": channel " << n.Channel + 1 << " plays " << n.Pitch
        << ", outside " << Names(c.chord);
  }
  EXPECT_GT(heard, 0) << c.pass << " bar " << c.bar;
}

const std::set<int> kG{7, 11, 2}, kD7{2, 6, 9, 0};

INSTANTIATE_TEST_SUITE_P(Bars, MinuetHarmony,
                         ::testing::Values(MinuetBar{"Pass 1", 4, kG}, MinuetBar{"Pass 1", 7, kD7},
                                           MinuetBar{"Pass 1", 12, kG}, MinuetBar{"Pass 3", 4, kG},
                                           MinuetBar{"Pass 3", 7, kD7},
                                           MinuetBar{"Pass 3", 12, kG}));

// The ten tunes are in five keys or more, one of them minor at least.
TEST(GeneratedTuneKeys, SpanFiveKeysAndAMinorOne) {
  std::set<std::pair<int, bool>> keys;
  bool minor = false;
  for (int track = 1; track <= 10; ++track) {
    const ScoreKey key = Score(track).Keys.front();
    keys.insert({key.Tonic, key.Minor});
    minor = minor || key.Minor;
  }
  EXPECT_GE(keys.size(), 5u);
  EXPECT_TRUE(minor);
}

}  // namespace
}  // namespace durorave::tunes
