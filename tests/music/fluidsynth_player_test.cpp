#include "audio/fluidsynth_player.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "midi_bytes.h"
#include "platform/platform_error.h"
#include "player_test_support.h"

namespace durorave {
namespace {

using test::BadTune;
using test::Eventually;
using test::TuneFolder;

// Play starts again from the beginning: soon after it, the position lies
// before where the last playing got to. A machine too busy to look soon
// enough proves nothing either way, so the position is then not judged.
void ExpectStartedOver(FluidSynthPlayer& player, int reached) {
  const auto before = std::chrono::steady_clock::now();
  player.Play();
  const int tick = player.CurrentTick();
  EXPECT_EQ(player.Mode(), PlayerMode::Playing);
  if (std::chrono::steady_clock::now() - before < std::chrono::milliseconds(100)) {
    EXPECT_LT(tick, reached);
  }
}

// The real synthesizer, with its sound sent to /dev/null or rendered by hand.
class RealPlayer : public ::testing::TestWithParam<const char*> {
 protected:
  AudioOutput Output() const { return AudioOutput{{GetParam()}, "/dev/null"}; }
  std::string Write(const std::string& name, const test::Bytes& bytes) {
    return tunes_.Write(name, bytes);
  }

 private:
  TuneFolder tunes_;
};

TEST_P(RealPlayer, PlaysToTheEndAndThenAgainFromTheBeginning) {
  FluidSynthPlayer player(Output());
  player.SetFileName(Write("short.mid", test::OneNoteTune(1)));
  EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
  player.Open();
  EXPECT_TRUE(player.IsOpen());
  EXPECT_EQ(player.Mode(), PlayerMode::Open);
  player.Play();
  EXPECT_EQ(player.Mode(), PlayerMode::Playing);
  ASSERT_TRUE(Eventually([&] { return player.Mode() == PlayerMode::Stopped; }));
  const int end = player.CurrentTick();
  EXPECT_GE(end, 480) << "the note's whole beat was played";

  ExpectStartedOver(player, end);
  ASSERT_TRUE(Eventually([&] { return player.Mode() == PlayerMode::Stopped; }));
  EXPECT_GE(player.CurrentTick(), 480);

  player.Close();
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
}

TEST_P(RealPlayer, StopHaltsAndPlayStartsOver) {
  FluidSynthPlayer player(Output());
  player.SetFileName(Write("long.mid", test::OneNoteTune(60)));
  player.Open();
  player.Play();
  ASSERT_TRUE(Eventually([&] { return player.CurrentTick() >= 240; }));
  player.Stop();
  EXPECT_EQ(player.Mode(), PlayerMode::Stopped);
  const int stoppedAt = player.CurrentTick();
  ExpectStartedOver(player, stoppedAt);
}

TEST_P(RealPlayer, OpenClosesTheFileBefore) {
  FluidSynthPlayer player(Output());
  player.SetFileName(Write("first.mid", test::OneNoteTune(60)));
  player.Open();
  player.Play();
  player.SetFileName(Write("second.mid", test::OneNoteTune(1)));
  player.Open();
  EXPECT_EQ(player.Mode(), PlayerMode::Open);
  player.Play();
  EXPECT_TRUE(Eventually([&] { return player.Mode() == PlayerMode::Stopped; }));
}

INSTANTIATE_TEST_SUITE_P(Outputs, RealPlayer, ::testing::Values("file", "none"));

TEST(FluidSynthPlayer, StopCloseAndPlayWithNothingOpenDoNothing) {
  FluidSynthPlayer player(AudioOutput{{"none"}});
  EXPECT_NO_THROW(player.Stop());
  EXPECT_NO_THROW(player.Close());
  EXPECT_NO_THROW(player.Play());
  EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
}

struct FailedOpen {
  BadTune tune;
  AudioOutput output;
  bool openBefore;        // a good file plays when the open is tried
  bool noOutput = false;  // thrown as NoAudioOutputError, which the table answers apart
};
void PrintTo(const FailedOpen& c, std::ostream* os) { *os << c.tune.name; }

class OpenFailure : public ::testing::TestWithParam<FailedOpen> {};

// A failed open throws the reason at once and leaves no file open, also
// when one played before.
TEST_P(OpenFailure, ThrowsTheReasonAndLeavesNothingOpen) {
  const FailedOpen& c = GetParam();
  TuneFolder tunes;
  FluidSynthPlayer player(c.output);
  player.SetFileName(tunes.Write("good.mid", test::OneNoteTune(60)));
  if (c.openBefore) {
    player.Open();
    player.Play();
  }
  player.SetFileName(c.tune.make(tunes));
  try {
    player.Open();
    FAIL() << "opened";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find(c.tune.text), std::string::npos) << error.what();
    EXPECT_EQ(dynamic_cast<const NoAudioOutputError*>(&error) != nullptr, c.noOutput);
  }
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
}

std::vector<FailedOpen> FailedOpens() {
  std::vector<FailedOpen> cases;
  for (const BadTune& tune : test::BadTunes()) cases.push_back({tune, AudioOutput{{"none"}}, true});
  cases.push_back({{"NoAudioOutput",
                    [](const TuneFolder& t) { return t.Write("04.MID", test::OneNoteTune(1)); },
                    "No audio output could be opened (no-such-driver: "},
                   AudioOutput{{"no-such-driver"}},
                   false,
                   true});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenFailure, ::testing::ValuesIn(FailedOpens()),
                         [](const auto& info) { return std::string(info.param.tune.name); });

struct EnvironmentCase {
  const char* driver;  // nullptr: unset
  const char* file;
  std::vector<std::string> drivers;
  std::string fileName;
};

class OutputFromEnvironment : public ::testing::TestWithParam<EnvironmentCase> {
 protected:
  void TearDown() override {
    Restore("DURORAVE_AUDIO_DRIVER", driver_);
    Restore("DURORAVE_AUDIO_FILE", file_);
  }
  static void Set(const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  static std::optional<std::string> Saved(const char* name) {
    const char* value = getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    Set(name, value ? value->c_str() : nullptr);
  }
  std::optional<std::string> driver_ = Saved("DURORAVE_AUDIO_DRIVER");
  std::optional<std::string> file_ = Saved("DURORAVE_AUDIO_FILE");
};

TEST_P(OutputFromEnvironment, NamesOneDriverOrKeepsTheDefaults) {
  Set("DURORAVE_AUDIO_DRIVER", GetParam().driver);
  Set("DURORAVE_AUDIO_FILE", GetParam().file);
  const AudioOutput output = AudioOutputFromEnvironment();
  EXPECT_EQ(output.Drivers, GetParam().drivers);
  EXPECT_EQ(output.FileName, GetParam().fileName);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputFromEnvironment,
                         ::testing::Values(
                             EnvironmentCase{
                                 nullptr, nullptr, {"pulseaudio", "alsa", "sdl2"}, "/dev/null"},
                             EnvironmentCase{"", "", {"pulseaudio", "alsa", "sdl2"}, "/dev/null"},
                             EnvironmentCase{"none", nullptr, {"none"}, "/dev/null"},
                             EnvironmentCase{"file", "/tmp/out.raw", {"file"}, "/tmp/out.raw"}));

}  // namespace
}  // namespace durorave
