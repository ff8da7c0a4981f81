// The game's player: the FluidSynth player loaded from its module.
#include "audio/module_music_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "midi_bytes.h"
#include "platform/platform_error.h"
#include "support/temporary_directory.h"

namespace durorave {
namespace {

std::string WriteTune(const TemporaryDirectory& dir) {
  const test::Bytes tune = test::OneNoteTune(1);
  const std::string path = (dir.path() / "01.MID").string();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(tune.data()), std::streamsize(tune.size()));
  return path;
}

TEST(ModuleMusicPlayer, PlaysThroughTheLoadedModule) {
  TemporaryDirectory dir;
  ModuleMusicPlayer player(DURORAVE_MUSIC_MODULE, {});
  player.SetFileName(WriteTune(dir));
  EXPECT_EQ(player.FileName(), (dir.path() / "01.MID").string());
  player.Open();
  EXPECT_TRUE(player.IsOpen());
  player.Play();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (player.Mode() != PlayerMode::Stopped && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(player.Mode(), PlayerMode::Stopped);
  player.Close();
  EXPECT_FALSE(player.IsOpen());
}

TEST(ModuleMusicPlayer, WithoutItsModuleOpenThrowsTheReasonAndTheRestDoesNothing) {
  TemporaryDirectory dir;
  ModuleMusicPlayer player(dir.path() / "durorave-music.so", {});
  player.SetFileName(WriteTune(dir));
  try {
    player.Open();
    ADD_FAILURE() << "opened";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find("The music cannot play: "), std::string::npos)
        << error.what();
  }
  EXPECT_NO_THROW(player.Play());
  EXPECT_NO_THROW(player.Stop());
  EXPECT_NO_THROW(player.Close());
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
}

}  // namespace
}  // namespace durorave
