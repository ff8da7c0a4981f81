#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "lobby/lobby_table_host.h"
#include "platform/fixed_clock.h"
#include "platform/game_files.h"
#include "platform/platform_error.h"
#include "sim/recording_lobby_window.h"
#include "sim/recording_media_player.h"
#include "sim/recording_table_window.h"
#include "support/temporary_directory.h"
#include "table/hand_history.h"
#include "table/music.h"
#include "table/table_layout.h"
#include "table/table_screen.h"

namespace durorave {
namespace {

namespace fs = std::filesystem;

constexpr std::array kMusicMenu = {MenuItem::Music11,  MenuItem::Music21,      MenuItem::Music31,
                                   MenuItem::Music41,  MenuItem::Music51,      MenuItem::Music61,
                                   MenuItem::Music71,  MenuItem::Music81,      MenuItem::Music91,
                                   MenuItem::Music101, MenuItem::MusicRandom1, MenuItem::NoMusic1};

// A random source whose next draws below 10 are exactly these.
RandomSource SourceDrawing(std::initializer_list<int> draws) {
  for (uint32_t state = 0;; ++state) {
    RandomSource source{state};
    bool match = true;
    for (int draw : draws) match = match && Random(source, 10) == draw;
    if (match) return RandomSource{state};
  }
}

// Where a player without an audio output says so: at Open, as the real
// player does, or at Play, as the loader reports what it met starting a
// file that waited for the player to be made.
enum class NoOutputAt { Nowhere, Open, Play };

// Counts every Open, Stop and Close the logic asks for, also the Stops and
// Closes the stand-in ignores because no file is open.
class CountingPlayer : public RecordingMediaPlayer {
 public:
  void Open() override {
    ++opens;
    if (noOutputAt == NoOutputAt::Open) throw NoAudioOutputError(kNoOutput);
    RecordingMediaPlayer::Open();
  }
  void Play() override {
    if (noOutputAt == NoOutputAt::Play) throw NoAudioOutputError(kNoOutput);
    RecordingMediaPlayer::Play();
  }
  void Stop() override {
    ++stops;
    RecordingMediaPlayer::Stop();
  }
  void Close() override {
    ++closes;
    RecordingMediaPlayer::Close();
  }
  static constexpr char kNoOutput[] = "No audio output could be opened (alsa: no card).";
  NoOutputAt noOutputAt = NoOutputAt::Nowhere;
  int opens = 0;
  int stops = 0;
  int closes = 0;
};

// A table in a fresh working directory that holds the ten tunes (empty files
// do: the stand-in player only asks whether they exist).
class MusicMenu : public ::testing::Test {
 protected:
  void SetUp() override { WriteMusicFiles(dir_.path()); }

  // What the first match start in a new table window does.
  void OpenTable() {
    game_.MusicTrack = 100;
    MusicRandom1Click(table_);
  }

  void RemoveTune(int track) { fs::remove(dir_.path() / MusicFileName(track)); }

  // The player's calls since the last look: "play 03.MID", "stop", "close".
  std::vector<std::string> TakeCalls() {
    std::vector<std::string> calls;
    for (const auto& event : player_.events) {
      if (event.contains("play")) calls.push_back("play " + event["play"].get<std::string>());
      if (event.contains("stop")) calls.push_back("stop");
      if (event.contains("close")) calls.push_back("close");
    }
    player_.events.clear();
    return calls;
  }

  std::vector<MenuItem> Checked() const {
    std::vector<MenuItem> checked;
    for (MenuItem item : kMusicMenu)
      if (shown_[item].Checked) checked.push_back(item);
    return checked;
  }

  // Items disabled with the note that there is no sound output.
  std::vector<MenuItem> SayNoOutput() const {
    std::vector<MenuItem> items;
    for (MenuItem item : kMusicMenu)
      if (!shown_[item].Enabled && shown_[item].Tip == ShownText(kNoSoundOutputTip))
        items.push_back(item);
    return items;
  }
  const std::vector<MenuItem> allMusicItems_{std::begin(kMusicMenu), std::end(kMusicMenu)};

  // Tracks whose menu item carries the mark.
  std::vector<int> Marked() const {
    std::vector<int> marked;
    for (int track = 1; track <= 10; ++track)
      if (shown_[MusicItem(track)].Caption.Chinese().ends_with(" *")) marked.push_back(track);
    return marked;
  }

  // The track now playing ends and the next timer tick sees it.
  void TrackEndsAndTimerTicks() {
    player_.TrackEnd();
    MusicTimerTick(table_);
  }

  TemporaryWorkingDirectory dir_;
  GameState game_;
  PlayerRegistry registry_;
  TableDisplay shown_ = TableAsLoaded();
  HandHistory history_;
  RecordingTableWindow window_;
  LobbyState lobbyState_;
  LobbyDisplay lobbyShown_;
  RecordingLobbyWindow lobby_;
  LobbyTableHost host_{lobbyState_, lobbyShown_, lobby_};
  CountingPlayer player_;
  FixedClock clock_;
  TableContext table_{game_, shown_,  history_, registry_,  window_,
                      host_, player_, clock_,   {1024, 768}};
};

TEST_F(MusicMenu, TableOpensPlayingTrackOneMarkedWithoutADraw) {
  game_.Random = RandomSource{12345};
  OpenTable();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"play 01.MID"});
  EXPECT_EQ(player_.FileName(), (dir_.path() / "01.MID").string());
  EXPECT_EQ(shown_[MenuItem::Music11].Caption.Chinese(), "Music &1 *");
  EXPECT_EQ(Checked(), std::vector{MenuItem::MusicRandom1});
  EXPECT_EQ(game_.MusicTrack, 0);
  EXPECT_EQ(game_.Random.State, 12345u) << "the first track is not drawn";
}

TEST_F(MusicMenu, TimerLeavesAPlayingTrackAlone) {
  OpenTable();
  TakeCalls();
  for (int tick = 0; tick < 3; ++tick) MusicTimerTick(table_);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(game_.MusicTrack, 0);
}

// The first follow-up draws 0 (track 1, just played) twice before a new track.
TEST_F(MusicMenu, RandomFollowUpRedrawsTheTrackJustPlayed) {
  OpenTable();
  TakeCalls();
  game_.Random = SourceDrawing({0, 0, 6});
  TrackEndsAndTimerTicks();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"play 07.MID"});
  EXPECT_EQ(Marked(), std::vector{7});
  EXPECT_EQ(shown_[MenuItem::Music11].Caption.Chinese(), "Music &1");
  EXPECT_EQ(game_.MusicTrack, 6);
  EXPECT_EQ(Checked(), std::vector{MenuItem::MusicRandom1});
}

TEST_F(MusicMenu, RandomPlayNeverRepeatsAndMarksOnlyThePlayingTrack) {
  game_.Random = RandomSource{987654321};
  OpenTable();
  TakeCalls();
  int previous = 1;
  for (int end = 0; end < 300; ++end) {
    TrackEndsAndTimerTicks();
    const std::vector<std::string> calls = TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    const int track = std::stoi(calls[0].substr(5, 2));
    ASSERT_NE(track, previous) << "after track end " << end;
    ASSERT_EQ(Marked(), std::vector{track});
    ASSERT_EQ(game_.MusicTrack, track - 1);
    previous = track;
  }
}

class ChosenTrack : public MusicMenu, public ::testing::WithParamInterface<int> {};

TEST_P(ChosenTrack, RestartsEachTimeItEndsWithoutDrawing) {
  const int track = GetParam();
  OpenTable();
  TakeCalls();
  MusicItemClick(table_, track);
  const std::string play = "play " + MusicFileName(track);
  EXPECT_EQ(TakeCalls(), std::vector{play});
  EXPECT_EQ(Checked(), std::vector{MusicItem(track)});
  EXPECT_TRUE(Marked().empty());
  const uint32_t state = game_.Random.State;
  for (int end = 0; end < 3; ++end) {
    TrackEndsAndTimerTicks();
    EXPECT_EQ(TakeCalls(), std::vector{play});
  }
  EXPECT_EQ(game_.Random.State, state);
  EXPECT_EQ(game_.MusicTrack, track - 1);
  EXPECT_TRUE(Marked().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryItem, ChosenTrack, ::testing::Range(1, 11));

TEST_F(MusicMenu, NoMusicTwiceStopsAndClosesOnlyOnce) {
  OpenTable();
  TakeCalls();
  NoMusic1Click(table_);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"stop", "close"}));
  EXPECT_EQ(Checked(), std::vector{MenuItem::NoMusic1});
  EXPECT_TRUE(Marked().empty());
  NoMusic1Click(table_);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(player_.stops, 1);
  EXPECT_EQ(player_.closes, 1);
  EXPECT_EQ(Checked(), std::vector{MenuItem::NoMusic1});
  EXPECT_EQ(game_.MusicTrack, 0) << "silence keeps the track last started";
  MusicTimerTick(table_);
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(MusicMenu, NoMusicRemovesTheMarkOfItemSeven) {
  OpenTable();
  game_.Random = SourceDrawing({6});
  TrackEndsAndTimerTicks();
  ASSERT_EQ(Marked(), std::vector{7});
  NoMusic1Click(table_);
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(shown_[MenuItem::Music71].Caption.Chinese(), "Music &7");
}

TEST_F(MusicMenu, ManualChoiceRemovesTheRandomMark) {
  OpenTable();
  game_.Random = SourceDrawing({6});
  TrackEndsAndTimerTicks();
  MusicItemClick(table_, 3);
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(Checked(), std::vector{MenuItem::Music31});
  EXPECT_EQ(game_.MusicTrack, 2);
}

struct RandomChoiceCase {
  int chosenBefore;         // track chosen by hand, 0 for none (table just opened)
  int draw;                 // what "Music &Random" draws
  std::vector<int> marked;  // items marked afterwards
};

class RandomChoice : public MusicMenu, public ::testing::WithParamInterface<RandomChoiceCase> {};

// Drawing the track last started plays it again from its beginning with no
// item marked: the mark is set and at once taken off the same item.
TEST_P(RandomChoice, PlaysTheDrawnTrackAndMarksItUnlessItWasTheLastOne) {
  const RandomChoiceCase& c = GetParam();
  OpenTable();
  if (c.chosenBefore != 0) MusicItemClick(table_, c.chosenBefore);
  TakeCalls();
  game_.Random = SourceDrawing({c.draw});
  MusicRandom1Click(table_);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"play " + MusicFileName(c.draw + 1)});
  EXPECT_EQ(Marked(), c.marked);
  EXPECT_EQ(Checked(), std::vector{MenuItem::MusicRandom1});
  EXPECT_EQ(game_.MusicTrack, c.draw);
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomChoice,
                         ::testing::Values(RandomChoiceCase{0, 0, {}}, RandomChoiceCase{0, 4, {5}},
                                           RandomChoiceCase{6, 5, {}},
                                           RandomChoiceCase{6, 8, {9}}));

TEST_F(MusicMenu, ItemTenReadsMusicAmpersandTenOnceUnmarked) {
  OpenTable();
  ASSERT_EQ(shown_[MenuItem::Music101].Caption.Chinese(), "Music 1&0");
  game_.Random = SourceDrawing({9});
  TrackEndsAndTimerTicks();
  EXPECT_EQ(shown_[MenuItem::Music101].Caption.Chinese(), "Music 1&0 *");
  game_.Random = SourceDrawing({2});
  TrackEndsAndTimerTicks();
  EXPECT_EQ(shown_[MenuItem::Music101].Caption.Chinese(), "Music &10");
}

// Choosing item 10 by hand leaves its caption; leaving it for another item
// restores the caption although it never carried the mark.
TEST_F(MusicMenu, ItemTenChosenByHandIsRecaptionedWhenLeft) {
  OpenTable();
  MusicItemClick(table_, 10);
  EXPECT_EQ(shown_[MenuItem::Music101].Caption.Chinese(), "Music 1&0");
  MusicItemClick(table_, 2);
  EXPECT_EQ(shown_[MenuItem::Music101].Caption.Chinese(), "Music &10");
}

TEST_F(MusicMenu, MissingTuneKeepsTheCheckAndTheTrackAndSilencesTheTimer) {
  RemoveTune(4);
  OpenTable();
  TakeCalls();
  EXPECT_THROW(MusicItemClick(table_, 4), PlatformError);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(Checked(), std::vector{MenuItem::Music41});
  EXPECT_EQ(game_.MusicTrack, 0);
  EXPECT_EQ(player_.FileName(), (dir_.path() / "04.MID").string());
  EXPECT_FALSE(player_.IsOpen());
  EXPECT_TRUE(Marked().empty()) << "the mark of track 1 went before the failed open";
  for (int tick = 0; tick < 3; ++tick) MusicTimerTick(table_);
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(MusicMenu, MissingTuneDrawnAtRandomKeepsItsMarkAndRandomChecked) {
  RemoveTune(8);
  OpenTable();
  TakeCalls();
  game_.Random = SourceDrawing({7});
  player_.TrackEnd();
  EXPECT_THROW(MusicTimerTick(table_), PlatformError);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(Marked(), std::vector{8});
  EXPECT_EQ(Checked(), std::vector{MenuItem::MusicRandom1});
  EXPECT_EQ(game_.MusicTrack, 0);
  MusicTimerTick(table_);
  EXPECT_TRUE(TakeCalls().empty());
}

// The player has no file open after a failed open, so silencing it is no error.
TEST_F(MusicMenu, NoMusicAfterAFailedOpenChecksWithoutError) {
  RemoveTune(4);
  OpenTable();
  EXPECT_THROW(MusicItemClick(table_, 4), PlatformError);
  TakeCalls();
  for (int click = 0; click < 2; ++click) {
    EXPECT_NO_THROW(NoMusic1Click(table_));
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(Checked(), std::vector{MenuItem::NoMusic1});
  }
}

TEST_F(MusicMenu, ChoiceAfterAFailureStartsAgain) {
  RemoveTune(4);
  OpenTable();
  EXPECT_THROW(MusicItemClick(table_, 4), PlatformError);
  TakeCalls();
  MusicItemClick(table_, 5);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"play 05.MID"});
  EXPECT_EQ(game_.MusicTrack, 4);
}

TEST_F(MusicMenu, EachChoiceReadsTheWorkingDirectoryAnew) {
  const fs::path other = dir_.path() / "other";
  fs::create_directory(other);
  std::ofstream(other / "03.MID");
  OpenTable();
  fs::current_path(other);
  MusicItemClick(table_, 3);
  EXPECT_EQ(player_.FileName(), (other / "03.MID").string());
  TrackEndsAndTimerTicks();
  EXPECT_EQ(player_.FileName(), (other / "03.MID").string());
}

class NoAudioOutput : public MusicMenu, public ::testing::WithParamInterface<NoOutputAt> {
 protected:
  void SetUp() override {
    MusicMenu::SetUp();
    player_.noOutputAt = GetParam();
  }

  // A table window opened anew in the same run: its menu as loaded, then
  // what its first match start does.
  void OpenNewTable() {
    shown_ = TableAsLoaded();
    StartTableMusic(table_);
  }

  // The boxes the table has shown since the last look.
  std::vector<Event> TakeBoxes() { return std::exchange(window_.events, {}); }

  const std::vector<Event> notice_ = {BoxEvent(MessageKind::Information, kNoAudioOutputText.Form)};
};

TEST_P(NoAudioOutput, TheFirstTableSaysSoOnceAndTurnsTheMusicOff) {
  OpenNewTable();
  EXPECT_EQ(TakeBoxes(), notice_);
  EXPECT_EQ(Checked(), std::vector{MenuItem::NoMusic1});
  EXPECT_TRUE(Marked().empty()) << "no track plays, none is marked";
  EXPECT_EQ(game_.Music, MusicMode::Off);
  EXPECT_EQ(game_.MusicTrack, 100) << "no track has started";
  EXPECT_EQ(SayNoOutput(), allMusicItems_) << "no item pretends it could play";
  // Silence stays: the timer finds nothing to follow.
  for (int tick = 0; tick < 3; ++tick) MusicTimerTick(table_);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(player_.opens, 1);
}

TEST_P(NoAudioOutput, LaterTablesOpenSilentWithoutABoxOrATry) {
  OpenNewTable();
  TakeBoxes();
  for (int table = 0; table < 2; ++table) {
    OpenNewTable();
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(Checked(), std::vector{MenuItem::NoMusic1});
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(SayNoOutput(), allMusicItems_);
  }
  EXPECT_EQ(player_.opens, 1);
}

// Chosen by hand the music is tried again (an output may have come since);
// without one the menu goes back to No Music, with no second box.
TEST_P(NoAudioOutput, AChoiceByHandTriesAgainAndFallsBackSilently) {
  OpenNewTable();
  TakeBoxes();
  MusicItemClick(table_, 3);
  EXPECT_EQ(Checked(), std::vector{MenuItem::NoMusic1});
  MusicRandom1Click(table_);
  EXPECT_EQ(Checked(), std::vector{MenuItem::NoMusic1});
  EXPECT_TRUE(Marked().empty());
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(player_.opens, 3);
  // Once there is an output the choice plays.
  TakeCalls();
  player_.noOutputAt = NoOutputAt::Nowhere;
  MusicItemClick(table_, 3);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"play 03.MID"});
  EXPECT_EQ(Checked(), std::vector{MenuItem::Music31});
}

// The output went away between tracks: the next track's start finds none.
TEST_P(NoAudioOutput, FoundMidTableAtATrackEndItSaysSoOnce) {
  const NoOutputAt at = player_.noOutputAt;
  player_.noOutputAt = NoOutputAt::Nowhere;
  OpenNewTable();
  ASSERT_EQ(Checked(), std::vector{MenuItem::MusicRandom1});
  EXPECT_TRUE(SayNoOutput().empty());
  player_.noOutputAt = at;
  game_.Random = SourceDrawing({6});
  TrackEndsAndTimerTicks();
  EXPECT_EQ(TakeBoxes(), notice_);
  EXPECT_EQ(Checked(), std::vector{MenuItem::NoMusic1});
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(SayNoOutput(), allMusicItems_);
  OpenNewTable();
  EXPECT_TRUE(TakeBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Where, NoAudioOutput,
                         ::testing::Values(NoOutputAt::Open, NoOutputAt::Play),
                         [](const auto& info) {
                           return info.param == NoOutputAt::Open ? "AtOpen" : "AtPlay";
                         });

// A missing tune is still the error it was: the box of the general error
// handler, not the note on the sound output, and later tables try again.
TEST_F(MusicMenu, AMissingTuneIsNoLackOfOutput) {
  RemoveTune(1);
  game_.MusicTrack = 100;
  EXPECT_THROW(StartTableMusic(table_), PlatformError);
  EXPECT_FALSE(game_.NoAudioOutput);
  EXPECT_TRUE(window_.events.empty());
  shown_ = TableAsLoaded();
  EXPECT_THROW(StartTableMusic(table_), PlatformError);
  EXPECT_EQ(player_.opens, 2);
}

struct CaptionCase {
  int musicTrack;  // MusicTrack when the caption operation runs
  int argument;
  std::vector<int> marked;  // marked items afterwards, item 3 marked before
};

class MarkCaptionCase : public MusicMenu, public ::testing::WithParamInterface<CaptionCase> {};

// Item 3 carries the mark before each case.
TEST_P(MarkCaptionCase, MarksItemsOneToTenOnlyThenUnmarksTheTrack) {
  const CaptionCase& c = GetParam();
  shown_[MenuItem::Music31].Caption = Plain("Music &3 *");
  game_.MusicTrack = c.musicTrack;
  MarkCaption(table_, c.argument);
  EXPECT_EQ(Marked(), c.marked);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkCaptionCase,
                         ::testing::Values(CaptionCase{2, 5, {5}}, CaptionCase{2, 3, {}},
                                           CaptionCase{2, 0, {}}, CaptionCase{2, 11, {}},
                                           CaptionCase{100, 5, {3, 5}}, CaptionCase{100, -1, {3}},
                                           CaptionCase{-1, 10, {3, 10}}));

TEST_F(MusicMenu, UnmarkIgnoresValuesOutsideTheTracks) {
  for (int track = 1; track <= 10; ++track)
    shown_[MusicItem(track)].Caption = Plain("Music &" + std::to_string(track) + " *");
  for (int value : {-1, 10, 100}) UnMarkCaption(table_, value);
  EXPECT_EQ(Marked().size(), 10u);
}

}  // namespace
}  // namespace durorave
