// How the player finds and loads its sound font and the tunes' instruments.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "audio/fluidsynth_player.h"
#include "midi_bytes.h"
#include "platform/platform_error.h"
#include "support/temporary_directory.h"

namespace durorave {
namespace {

namespace fs = std::filesystem;

const AudioOutput kNowhere{{"none"}};

std::string Write(const fs::path& file, const test::Bytes& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return file.string();
}

// Plays the open file to its end; the bound only keeps a broken player from
// hanging the test.
bool PlaysToTheEnd(FluidSynthPlayer& player) {
  player.Play();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (player.Mode() != PlayerMode::Stopped) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return player.CurrentTick() >= 480;
}

// One beat of middle C on an instrument chosen by bank select and program
// change, on `channel` (9 is the percussion channel).
test::Bytes InstrumentTune(int channel, int bank, int program) {
  const uint8_t c = uint8_t(channel);
  const test::Bytes track = test::Join({{0x00, uint8_t(0xB0 | c), 0, uint8_t(bank)},
                                        {0x00, uint8_t(0xC0 | c), uint8_t(program)},
                                        {0x00, uint8_t(0x90 | c), 60, 80},
                                        test::Delta(480),
                                        {uint8_t(0x80 | c), 60, 0},
                                        test::kEndOfTrack});
  return test::Join({test::Header(0, 1, 480), test::Chunk("MTrk", track)});
}

struct FontCase {
  const char* value;  // nullptr: unset
  std::string font;
};

class SoundFontSetting : public ::testing::TestWithParam<FontCase> {
 protected:
  void TearDown() override {
    if (saved_)
      setenv("DURORAVE_SOUND_FONT", saved_->c_str(), 1);
    else
      unsetenv("DURORAVE_SOUND_FONT");
  }
  std::optional<std::string> saved_ =
      getenv("DURORAVE_SOUND_FONT") ? std::optional<std::string>(getenv("DURORAVE_SOUND_FONT"))
                                    : std::nullopt;
};

TEST_P(SoundFontSetting, NamesTheFontOrKeepsDebiansGeneralMidiFont) {
  if (GetParam().value)
    setenv("DURORAVE_SOUND_FONT", GetParam().value, 1);
  else
    unsetenv("DURORAVE_SOUND_FONT");
  EXPECT_EQ(SoundFontFromEnvironment(), GetParam().font);
}

INSTANTIATE_TEST_SUITE_P(Values, SoundFontSetting,
                         ::testing::Values(FontCase{nullptr, kGeneralMidiSoundFont},
                                           FontCase{"", kGeneralMidiSoundFont},
                                           FontCase{"/usr/share/sounds/sf3/default-GM.sf3",
                                                    "/usr/share/sounds/sf3/default-GM.sf3"}));

TEST(SoundFontLoading, AFontThatFailedToLoadIsTriedAgainAtTheNextOpen) {
  TemporaryDirectory dir;
  const fs::path font = dir.path() / "font.sf2";
  FluidSynthPlayer player(kNowhere, font.string());
  player.SetFileName(Write(dir.path() / "01.MID", test::OneNoteTune(1)));
  EXPECT_THROW(player.Open(), PlatformError);
  EXPECT_FALSE(player.IsOpen());

  fs::create_symlink(kGeneralMidiSoundFont, font);
  player.Open();
  EXPECT_TRUE(PlaysToTheEnd(player));
}

// Waits for the mode a playing file comes to; the bound only keeps a broken
// player from hanging the test.
bool ComesTo(FluidSynthPlayer& player, PlayerMode mode) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (player.Mode() != mode) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Right after construction the font is still loading: nothing waits for it.
TEST(SoundFontLoading, AFileOpenedWhileTheFontLoadsCountsAsPlayingAndStartsOnceItHasLoaded) {
  TemporaryDirectory dir;
  FluidSynthPlayer player(kNowhere, kGeneralMidiSoundFont);
  player.SetFileName(Write(dir.path() / "01.MID", test::OneNoteTune(1)));
  player.Open();
  EXPECT_TRUE(player.IsOpen());
  EXPECT_EQ(player.Mode(), PlayerMode::Open);
  player.Play();
  EXPECT_EQ(player.Mode(), PlayerMode::Playing);
  ASSERT_TRUE(ComesTo(player, PlayerMode::Stopped));
  EXPECT_GE(player.CurrentTick(), 480) << "the note's whole beat was played";
}

// A start that waited for the font and then failed counts as played to its
// end, so that the music timer moves on, and the next Play throws the reason.
TEST(SoundFontLoading, AWaitingStartThatFailsIsReportedByTheNextPlay) {
  TemporaryDirectory dir;
  FluidSynthPlayer player(AudioOutput{{"no-such-driver"}}, kGeneralMidiSoundFont);
  player.SetFileName(Write(dir.path() / "01.MID", test::OneNoteTune(1)));
  bool reported = false;
  try {
    player.Open();
    player.Play();
  } catch (const PlatformError&) {
    reported = true;  // the font was quicker than the Open: reported at once
  }
  if (!reported) {
    ASSERT_TRUE(ComesTo(player, PlayerMode::Stopped));
    EXPECT_TRUE(player.IsOpen());
    try {
      player.Play();
      ADD_FAILURE() << "played";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find("No audio output"), std::string::npos)
          << error.what();
    }
  }
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
}

struct InstrumentCase {
  const char* name;
  int channel, bank, program;
};
void PrintTo(const InstrumentCase& c, std::ostream* os) { *os << c.name; }

class Instruments : public ::testing::TestWithParam<InstrumentCase> {};

// Whether or not the font has the instrument, the file opens and plays.
TEST_P(Instruments, AreLoadedWhenTheFileOpensAndPlay) {
  TemporaryDirectory dir;
  FluidSynthPlayer player(kNowhere, kGeneralMidiSoundFont);
  const InstrumentCase& c = GetParam();
  player.SetFileName(Write(dir.path() / "tune.mid", InstrumentTune(c.channel, c.bank, c.program)));
  player.Open();
  EXPECT_TRUE(PlaysToTheEnd(player));
}

INSTANTIATE_TEST_SUITE_P(Cases, Instruments,
                         ::testing::Values(InstrumentCase{"Koto", 0, 0, 107},
                                           InstrumentCase{"DrumKit", 9, 0, 0},
                                           InstrumentCase{"BankTheFontLacks", 0, 99, 5},
                                           InstrumentCase{"DrumKitTheFontLacks", 9, 0, 99}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundFontLoading, WarmUpFilesThatCannotBeReadAreLeftForOpenToReport) {
  TemporaryDirectory dir;
  const std::string good = Write(dir.path() / "01.MID", InstrumentTune(0, 0, 46));
  const std::string text = Write(dir.path() / "02.MID", {'h', 'i', '\n'});
  FluidSynthPlayer player(kNowhere, kGeneralMidiSoundFont,
                          {(dir.path() / "missing.MID").string(), text, good});
  player.SetFileName(good);
  player.Open();
  EXPECT_TRUE(PlaysToTheEnd(player));
  player.SetFileName(text);
  EXPECT_THROW(player.Open(), PlatformError);
}

}  // namespace
}  // namespace durorave
