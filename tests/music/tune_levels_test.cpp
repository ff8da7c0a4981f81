#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>

#include "built_tune.h"
#include "music/arranger.h"
#include "music/offline_render.h"
#include "music/tune_rules.h"

namespace durorave::tunes {
namespace {

struct Rendered {
  std::vector<Marker> Markers;
  TuneLoudness Loudness;
  std::vector<size_t> Passes;  // the sections that play the melody
};

// The two fonts a player may have: Debian's default, TimGM6mb, the tunes
// are mixed for; and FluidR3, which fluid-soundfont-gm brings (and makes the
// default) and which the tunes must sound right with too, at its own level.
struct Font {
  const char* name;
  const char* path;
  double loudness;  // LUFS every tune is within 0.75 LU of
  bool required;    // a missing optional font skips its tests
};

void PrintTo(const Font& font, std::ostream* out) { *out << font.name; }

const Font kFonts[] = {
    {"TimGM6mb", kTimGM6mbSoundFont, kTuneLoudness, true},
    {"FluidR3", "/usr/share/sounds/sf2/FluidR3_GM.sf2", kOtherFontLoudness, false},
};

// The tune rendered with FluidSynth and a font at the game's gain, every
// channel alone and the whole, measured section by section after ITU-R
// BS.1770.
Rendered Render(int track, const Font& font) {
  const std::vector<uint8_t> midi = test::ReadBuiltTune(track);
  Rendered r;
  r.Markers = Markers(midi);
  std::vector<int> starts;
  for (const Marker& m : r.Markers) starts.push_back(m.Tick);
  r.Loudness =
      MeasureTune(midi, starts, PlayingChannels(midi), SynthSettings{.SoundFont = font.path});
  for (size_t s = 0; s < r.Markers.size(); ++s)
    if (r.Markers[s].Text.rfind("Pass ", 0) == 0) r.Passes.push_back(s);
  return r;
}

class RenderedTune : public ::testing::TestWithParam<std::tuple<Font, int>> {};

// One rendering serves every rule; the passes hold their level, the
// introduction and the ending fade in or out by design.
TEST_P(RenderedTune, MelodyLeadsLevelsHoldAndTheEndDiesAway) {
  const auto& [font, track] = GetParam();
  if (!std::filesystem::exists(font.path)) {
    if (!font.required)
      GTEST_SKIP() << font.name << " (" << font.path
                   << ") is not installed; setup.sh installs fluid-soundfont-gm";
    FAIL() << font.path << " is missing: Debian's timgm6mb-soundfont";
  }
  const Rendered r = Render(track, font);
  ASSERT_FALSE(r.Passes.empty()) << "no passes marked";
  const auto& sections = r.Loudness.Sections;

  // In every pass, and in an introduction or ending where the melody plays,
  // the melody is at least 3 LU above each other part.
  for (size_t s : r.Passes)
    ASSERT_TRUE(sections[s].Channels.count(kLeadChannel)) << r.Markers[s].Text;
  for (size_t s = 0; s < r.Markers.size(); ++s) {
    const auto& channels = sections[s].Channels;
    for (int channel : PartsNearTheMelody(channels, 3.0))
      ADD_FAILURE() << r.Markers[s].Text << ": channel " << channel + 1 << " at "
                    << channels.at(channel) << " LUFS, the melody at " << channels.at(kLeadChannel);
  }

  // The whole stays within 2 LU from pass to pass.
  for (size_t i = 1; i < r.Passes.size(); ++i) {
    const double before = sections[r.Passes[i - 1]].Mix, after = sections[r.Passes[i]].Mix;
    EXPECT_LE(std::fabs(after - before), 2.0)
        << r.Markers[r.Passes[i - 1]].Text << " at " << before << " LUFS, "
        << r.Markers[r.Passes[i]].Text << " at " << after;
  }

  // Within 0.75 LU of the font's loudness all tunes are mixed to, so any two
  // tunes are within 1.5 LU of each other; and never clipped.
  EXPECT_NEAR(r.Loudness.Integrated, font.loudness, 0.75);
  EXPECT_LT(r.Loudness.Peak, 1.0);

  // The last chord fades instead of stopping: from 3 LU below the last pass
  // to 30 LU below it takes at least two seconds.
  const double last = sections[r.Passes.back()].Mix;
  const std::vector<double>& momentary = r.Loudness.Momentary;
  size_t loud = 0;
  for (size_t i = 0; i < momentary.size(); ++i)
    if (momentary[i] > last - 3) loud = i;
  size_t quiet = loud;
  while (quiet < momentary.size() && momentary[quiet] > last - 30) ++quiet;
  ASSERT_LT(quiet, momentary.size()) << "the sound does not die away";
  EXPECT_GE(double(quiet - loud) / 10, 2.0) << "it fades in " << double(quiet - loud) / 10 << " s";
}

INSTANTIATE_TEST_SUITE_P(Tunes, RenderedTune,
                         ::testing::Combine(::testing::ValuesIn(kFonts), ::testing::Range(1, 11)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace durorave::tunes
