// How the player finds and loads its sound font and the tunes' instruments.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "audio/fluidsynth_player.h"
#include "audio/player_loader.h"
#include "midi_bytes.h"
#include "platform/platform_error.h"
#include "player_test_support.h"

namespace durorave {
namespace {

namespace fs = std::filesystem;
using test::Eventually;
using test::TuneFolder;

const AudioOutput kNowhere{{"none"}};

// Plays the open file to its end.
bool PlaysToTheEnd(FluidSynthPlayer& player) {
  player.Play();
  return Eventually([&] { return player.Mode() == PlayerMode::Stopped; }) &&
         player.CurrentTick() >= 480;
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

struct FontFailure {
  const char* name;
  std::function<std::string(const TuneFolder&)> font;  // returns the font's path
  const char* text;
};
void PrintTo(const FontFailure& c, std::ostream* os) { *os << c.name; }

class FontThatCannotLoad : public ::testing::TestWithParam<FontFailure> {};

TEST_P(FontThatCannotLoad, IsThrownByTheConstructorWithItsReason) {
  TuneFolder folder;
  try {
    FluidSynthPlayer player(kNowhere, GetParam().font(folder));
    ADD_FAILURE() << "loaded";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().text), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontThatCannotLoad,
    ::testing::Values(FontFailure{"Missing",
                                  [](const TuneFolder& t) { return t.Path("default-GM.sf2"); },
                                  "No General MIDI sound font at "},
                      FontFailure{"Folder", [](const TuneFolder& t) { return t.Folder(); },
                                  "No General MIDI sound font at "},
                      FontFailure{"NotAFont",
                                  [](const TuneFolder& t) {
                                    return t.Write("font.sf2", {'h', 'i', '\n'});
                                  },
                                  "Cannot load the sound font "}),
    [](const auto& info) { return std::string(info.param.name); });

// The loader in front of the real player, which takes its time over the
// font: the gate stands for that time, and the test says when it is over.
class BehindTheLoader : public ::testing::Test {
 protected:
  // The loader makes the player once the gate opens; `made` is the player
  // it made, for the test's own look at it.
  PlayerLoader Loader(AudioOutput output, std::string font = kGeneralMidiSoundFont) {
    return PlayerLoader([this, output, font] {
      gate_.Pass();
      auto player = std::make_unique<FluidSynthPlayer>(output, font);
      made = player.get();
      return player;
    });
  }

  test::Gate gate_;
  FluidSynthPlayer* made = nullptr;
  TuneFolder tunes_;
};

TEST_F(BehindTheLoader, AFileOpenedWhileTheFontLoadsCountsAsPlayingAndStartsOnceItHasLoaded) {
  PlayerLoader player = Loader(kNowhere);
  player.Start();
  player.SetFileName(tunes_.Write("01.MID", test::OneNoteTune(1)));
  player.Open();
  EXPECT_TRUE(player.IsOpen());
  EXPECT_EQ(player.Mode(), PlayerMode::Open);
  player.Play();
  EXPECT_EQ(player.Mode(), PlayerMode::Playing);
  gate_.Open();
  ASSERT_TRUE(Eventually([&] { return player.Mode() == PlayerMode::Stopped; }));
  EXPECT_FALSE(gate_.GaveUp());
  ASSERT_NE(made, nullptr);
  EXPECT_GE(made->CurrentTick(), 480) << "the note's whole beat was played";
}

// A start that waited for the font and then failed counts as played to its
// end, so that the music timer moves on, and the next Play throws the reason.
TEST_F(BehindTheLoader, AWaitingStartThatFailsIsReportedByTheNextPlay) {
  PlayerLoader player = Loader(AudioOutput{{"no-such-driver"}});
  player.Start();
  player.SetFileName(tunes_.Write("01.MID", test::OneNoteTune(1)));
  player.Open();
  player.Play();
  gate_.Open();
  player.WaitUntilLoaded();
  EXPECT_FALSE(gate_.GaveUp());
  EXPECT_EQ(player.Mode(), PlayerMode::Stopped);
  EXPECT_TRUE(player.IsOpen());
  // Kept as what it was: the lack of an output, not any other failure.
  try {
    player.Play();
    ADD_FAILURE() << "played";
  } catch (const NoAudioOutputError& error) {
    EXPECT_NE(std::string(error.what()).find("No audio output"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(player.IsOpen());
  EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
}

TEST_F(BehindTheLoader, AFontThatFailedToLoadIsTriedAgainByTheOpenAfterTheOneThatSaidSo) {
  const std::string font = tunes_.Path("font.sf2");
  PlayerLoader player = Loader(kNowhere, font);
  gate_.Open();
  player.Start();
  player.WaitUntilLoaded();
  player.SetFileName(tunes_.Write("01.MID", test::OneNoteTune(1)));
  EXPECT_THROW(player.Open(), PlatformError);
  EXPECT_FALSE(player.IsOpen());

  fs::create_symlink(kGeneralMidiSoundFont, font);
  player.Open();
  player.Play();
  player.WaitUntilLoaded();
  ASSERT_TRUE(Eventually([&] { return player.Mode() == PlayerMode::Stopped; }));
  EXPECT_GE(made->CurrentTick(), 480);
}

struct InstrumentCase {
  const char* name;
  int channel, bank, program;
};
void PrintTo(const InstrumentCase& c, std::ostream* os) { *os << c.name; }

class Instruments : public ::testing::TestWithParam<InstrumentCase> {};

// Whether or not the font has the instrument, the file opens and plays.
TEST_P(Instruments, AreLoadedWhenTheFileOpensAndPlay) {
  TuneFolder tunes;
  FluidSynthPlayer player(kNowhere, kGeneralMidiSoundFont);
  const InstrumentCase& c = GetParam();
  player.SetFileName(tunes.Write("tune.mid", InstrumentTune(c.channel, c.bank, c.program)));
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
  TuneFolder tunes;
  const std::string good = tunes.Write("01.MID", InstrumentTune(0, 0, 46));
  const std::string text = tunes.Write("02.MID", {'h', 'i', '\n'});
  FluidSynthPlayer player(kNowhere, kGeneralMidiSoundFont, {tunes.Path("missing.MID"), text, good});
  player.SetFileName(good);
  player.Open();
  EXPECT_TRUE(PlaysToTheEnd(player));
  player.SetFileName(text);
  EXPECT_THROW(player.Open(), PlatformError);
}

}  // namespace
}  // namespace durorave
