// The game's player: the FluidSynth player made from its module by the loader.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "audio/load_music_module.h"
#include "audio/player_loader.h"
#include "midi_bytes.h"
#include "platform/platform_error.h"
#include "player_test_support.h"

namespace durorave {
namespace {

using test::Eventually;
using test::TuneFolder;

PlayerLoader FromModule(const std::string& module) {
  return PlayerLoader([module] { return LoadMusicModule(module, {}); });
}

TEST(MusicModule, PlaysThroughTheLoader) {
  TuneFolder tunes;
  PlayerLoader player = FromModule(DURORAVE_MUSIC_MODULE);
  player.SetFileName(tunes.Write("01.MID", test::OneNoteTune(1)));
  EXPECT_EQ(player.FileName(), tunes.Path("01.MID"));
  player.Open();
  EXPECT_TRUE(player.IsOpen());
  player.Play();
  EXPECT_TRUE(Eventually([&] { return player.Mode() == PlayerMode::Stopped; }));
  player.Close();
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
}

// The player made in the module says that there is no audio output in a
// way the game tells apart from other failures, across the module's edge.
TEST(MusicModule, TheLackOfAnOutputIsToldApartThroughTheLoader) {
  const char* before = getenv("DURORAVE_AUDIO_DRIVER");
  const std::string saved = before ? before : "";
  setenv("DURORAVE_AUDIO_DRIVER", "no-such-driver", 1);
  TuneFolder tunes;
  PlayerLoader player = FromModule(DURORAVE_MUSIC_MODULE);
  player.SetFileName(tunes.Write("01.MID", test::OneNoteTune(1)));
  player.Open();
  player.Play();
  player.WaitUntilLoaded();
  EXPECT_THROW(player.Open(), NoAudioOutputError) << "kept from the waiting file's start";
  EXPECT_THROW(player.Open(), NoAudioOutputError) << "thrown by the module's player";
  if (before)
    setenv("DURORAVE_AUDIO_DRIVER", saved.c_str(), 1);
  else
    unsetenv("DURORAVE_AUDIO_DRIVER");
}

struct MissingModule {
  const char* name;
  std::string module;
  const char* text;
};
void PrintTo(const MissingModule& c, std::ostream* os) { *os << c.name; }

class WithoutItsModule : public ::testing::TestWithParam<MissingModule> {};

TEST_P(WithoutItsModule, LoadingThrowsTheReason) {
  try {
    LoadMusicModule(GetParam().module, {});
    ADD_FAILURE() << "loaded";
  } catch (const PlatformError& error) {
    const std::string text = error.what();
    EXPECT_EQ(text.rfind("The music cannot play: ", 0), 0u) << text;
    EXPECT_NE(text.find(GetParam().text), std::string::npos) << text;
  }
}

// The next Open reports it; the rest do nothing and throw nothing.
TEST_P(WithoutItsModule, TheNextOpenThrowsTheReason) {
  TuneFolder tunes;
  PlayerLoader player = FromModule(GetParam().module);
  player.Start();
  player.WaitUntilLoaded();
  player.SetFileName(tunes.Write("01.MID", test::OneNoteTune(1)));
  try {
    player.Open();
    ADD_FAILURE() << "opened";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().text), std::string::npos) << error.what();
  }
  EXPECT_NO_THROW(player.Play());
  EXPECT_NO_THROW(player.Stop());
  EXPECT_NO_THROW(player.Close());
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WithoutItsModule,
    ::testing::Values(MissingModule{"NoFile", "/nonexistent/durorave-music.so",
                                    "durorave-music.so"},
                      // A library, but not the music module: it lacks the entry point.
                      MissingModule{"NoEntryPoint", "libm.so.6", "DuroraveNewMusicPlayer"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace durorave
