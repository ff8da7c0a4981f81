/*
 * Tests the lobby from outside: each test builds a LobbyHarness, usually writes a record file of
 * three players with WriteStartingFile, opens the lobby and then drives it with grid selections,
 * registrations, Start clicks and ended table visits. The harness answers the password and
 * registration dialogs from queues and counts prompts and opened tables. The expectations then
 * read those counts, the message box texts, the name label, the chosen grid row, slot 10 of the
 * registry and the record file itself. The parameterised suites describe whole sequences as step
 * strings that RunSteps parses.
 */
#include "lobby/lobby.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>

#include "lobby/lobby_harness.h"
#include "platform/game_files.h"
#include "platform/platform_error.h"
#include "records/big5_text.h"
#include "records/password_storage.h"
#include "records/player_registry.h"
#include "records/record_file.h"
#include "support/registry_fixture.h"
#include "table/table_screen.h"

namespace durorave {
namespace {

namespace fs = std::filesystem;

// Box texts as Boxes() reports them: the box kind, a colon and a space, then the text.
// kWrongPassword is what a refused prompt entry shows, and kNameIsEmpty is what Start shows when
// no name is chosen.
const std::string kNameIsEmpty = "information: Name is empty\r\r請選定名字";
const std::string kWrongPassword = "error: 密碼錯誤！";

// ANN (old encoded password ANNPW), BOB (no password), CAT (hashed password,
// registered as an 18-character one and kept as its first 15).
void WriteStartingFile(const PasswordHashing& hashing) {
  // The three players fill slots 1 to 3 in rank order, so ANN is the top row that OpenLobby
  // preselects. Slots 4 to 9 stay empty, which is why select:5 picks an empty row.
  PlayerRegistry registry;
  SetPlayer(registry, 1, "ANN", 4, 2, 2.006L);
  // ANN's bytes are set raw rather than through StorePassword, so the password stays in the
  // encoded form that the encoded-password tests rely on.
  SetRawBytes(registry.PlayerRecs[1].Password, Encode("ANNPW"));
  SetPlayer(registry, 2, "BOB", 2, 1, 2.003L);
  SetPlayer(registry, 3, "CAT", 1, 0, 1.001L);
  // Storing the 15-character prefix stands for the 18-character registration. The 18-character
  // case then shows the prompt cutting its entry the same way, while a 14-character entry fails.
  StorePassword(registry.PlayerRecs[3].Password, "ABCDEFGHIJKLMNO", hashing);
  WriteRec(registry);
}

std::vector<std::string> Split(const std::string& step) {
  std::vector<std::string> parts;
  std::stringstream in(step);
  std::string part;
  while (std::getline(in, part, ':')) parts.push_back(part);
  // std::getline yields no final empty part after a trailing colon, so one is added. "start:"
  // becomes {"start", ""} and gives the prompt one empty entry, while "start" becomes {"start"}
  // and the prompt gets only Cancel.
  if (!step.empty() && step.back() == ':') parts.push_back("");
  return parts;
}

// Steps: "select:ROW", "register:NAME:PASSWORD" ("register:NAME:PASSWORD:cancel"
// cancels the dialog), "start" or "start:ENTRY:ENTRY..."
// (each password prompt gets the entries in turn, then Cancel), "visit"
// (a table visit of one won match ends).
void RunSteps(LobbyHarness& h, const std::vector<std::string>& steps) {
  // Steps run in list order against one harness, so state left by one step carries into the next,
  // such as the continuing player after a visit.
  for (const std::string& step : steps) {
    const std::vector<std::string> parts = Split(step);
    if (parts[0] == "select") {
      // Clicks column 1 of the given row, the column that holds the names.
      tableSelectCell(h.lobby, 1, std::stoi(parts[1]));
    } else if (parts[0] == "register") {
      // A fourth part of "cancel" presses Cancel instead of OK; a missing password part types an
      // empty one.
      h.Register(parts[1], parts.size() > 2 ? parts[2] : "",
                 parts.size() <= 3 || parts[3] != "cancel");
    } else if (parts[0] == "start") {
      // The parts after "start" become the prompt's entries, in order.
      h.Start({parts.begin() + 1, parts.end()});
    } else if (parts[0] == "visit") {
      // Every visit step ends with one match won and none lost.
      h.EndVisit(1, 0);
    } else {
      FAIL() << "unknown step " << step;
    }
  }
}

// Expected outcome of one step list. prompts counts the password prompts opened and tables the
// table windows opened. boxes holds the message texts, label1 the name label and slot10 the name
// in registry slot 10. current is the current player name, converted from Big5.
struct StartCase {
  const char* what;
  std::vector<std::string> steps;
  int prompts;
  int tables;
  std::vector<std::string> boxes;
  std::string label1;
  std::string slot10;
  std::string current;
};

// Lets gtest name each case by its description instead of dumping the struct.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.what; }

class StartGame : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartGame, FollowsThePasswordRule) {
  LobbyHarness h;
  // The file is written once the harness exists, because the harness makes the working directory
  // it goes into, and before OpenLobby reads it.
  WriteStartingFile(h.hashing);
  OpenLobby(h.lobby);
  RunSteps(h, GetParam().steps);
  const StartCase& c = GetParam();
  EXPECT_EQ(h.prompts, c.prompts);
  EXPECT_EQ(h.tablesOpened, c.tables);
  EXPECT_EQ(h.Boxes(), c.boxes);
  EXPECT_EQ(h.shown.ChosenName, c.label1);
  // Slot 10 is filled by a row selection, a registration or a Start that opened a table, but not
  // by the preselection at open. The cancelled prompt on the preselected ANN leaves it empty,
  // while select:2 followed by a refused entry leaves BOB there.
  EXPECT_EQ(h.registry.PlayerRecs[10].Name.Bytes(), c.slot10);
  // CurrentPlayerName is held in Big5, so it is converted before it is compared with the UTF-8
  // expectations.
  EXPECT_EQ(Big5ToUtf8(h.state.CurrentPlayerName), c.current);
}

// Worked cases: in "the player who played last continues", the second start has no entries and
// needs none, so prompts stays at 1 while tables reaches 2. Selecting row 1 after the visit
// forgets that player, so the next start prompts again and, once cancelled, leaves current empty.
// Registering BOB with NEWPW keeps BOB's listed record, whose password is empty, so NEWPW is
// refused and only the empty entry opens.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartGame,
    ::testing::Values(StartCase{"the top-ranked player is preselected and asked for the password",
                                {"start:ANNPW"},
                                1,
                                1,
                                {},
                                "ANN",
                                "ANN",
                                "ANN"},
                      StartCase{"a wrong entry is refused and the prompt stays for another try",
                                {"start:WRONG:ANNPW"},
                                1,
                                1,
                                {kWrongPassword},
                                "ANN",
                                "ANN",
                                "ANN"},
                      StartCase{"an entry in lower case opens: the prompt upper-cases as "
                                "registration did",
                                {"start:annpw"},
                                1,
                                1,
                                {},
                                "ANN",
                                "ANN",
                                "ANN"},
                      StartCase{"spaces around an entry count for nothing, as at registration",
                                {"start: ANNPW "},
                                1,
                                1,
                                {},
                                "ANN",
                                "ANN",
                                "ANN"},
                      StartCase{
                          "a cancelled prompt starts nothing", {"start"}, 1, 0, {}, "ANN", "", ""},
                      StartCase{"the player who played last continues without a prompt",
                                {"start:ANNPW", "visit", "start"},
                                1,
                                2,
                                {},
                                "ANN",
                                "ANN",
                                "ANN"},
                      StartCase{"choosing that player's row brings the prompt back",
                                {"start:ANNPW", "visit", "select:1", "start"},
                                2,
                                1,
                                {},
                                "ANN",
                                "ANN",
                                ""},
                      StartCase{"an empty row empties the name label and Start asks for a name",
                                {"select:5", "start"},
                                0,
                                0,
                                {kNameIsEmpty},
                                "",
                                "",
                                ""},
                      StartCase{"a player without a password gets in with an empty entry",
                                {"select:2", "start:"},
                                1,
                                1,
                                {},
                                "BOB",
                                "BOB",
                                "BOB"},
                      StartCase{"a player without a password is refused any other entry",
                                {"select:2", "start:X"},
                                1,
                                0,
                                {kWrongPassword},
                                "BOB",
                                "BOB",
                                ""},
                      StartCase{"a password of 18 characters opens with all 18, not with 14",
                                {"select:3", "start:ABCDEFGHIJKLMN:abcdefghijklmnopqr"},
                                1,
                                1,
                                {kWrongPassword},
                                "CAT",
                                "CAT",
                                "CAT"},
                      StartCase{"a registered name loses its outer spaces",
                                {"register:  Dan  :pw"},
                                0,
                                0,
                                {},
                                "Dan",
                                "Dan",
                                ""},
                      StartCase{"a new player starts without a prompt",
                                {"register:Dan:pw", "start"},
                                0,
                                1,
                                {},
                                "Dan",
                                "Dan",
                                "Dan"},
                      StartCase{"registering a listed name asks for the listed player's password",
                                {"register:BOB:NEWPW", "start:NEWPW"},
                                1,
                                0,
                                {kWrongPassword},
                                "BOB",
                                "BOB",
                                ""},
                      StartCase{"and plays the listed record on success",
                                {"register:BOB:NEWPW", "start:NEWPW", "start:"},
                                2,
                                1,
                                {kWrongPassword},
                                "BOB",
                                "BOB",
                                "BOB"},
                      StartCase{"the continuing player registered again is not asked",
                                {"select:2", "start:", "visit", "register:BOB:NEWPW", "start"},
                                1,
                                2,
                                {},
                                "BOB",
                                "BOB",
                                "BOB"},
                      StartCase{"a new player continues after the first visit without a prompt",
                                {"register:EVE:", "start", "visit", "start"},
                                0,
                                2,
                                {},
                                "EVE",
                                "EVE",
                                "EVE"}));

struct SelectionCase {
  const char* what;
  std::vector<std::string> steps;
  int row;  // the row the grid shows chosen, 0 none
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.what; }

class ChosenRow : public ::testing::TestWithParam<SelectionCase> {};

// The grid shows chosen the row of the player the name label names, and no
// row when that player is not listed.
TEST_P(ChosenRow, IsThatOfTheChosenPlayer) {
  LobbyHarness h;
  WriteStartingFile(h.hashing);
  OpenLobby(h.lobby);
  RunSteps(h, GetParam().steps);
  EXPECT_EQ(h.shown.SelectedRow, GetParam().row);
}

// In the last case Dan wins one match and so has 1:0, like CAT in row 3; the equal record ranks
// Dan below CAT, in row 4. After select:2 and a won visit, BOB's 2:1 becomes 3:1 and the grid is
// expected to show BOB's new row 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChosenRow,
    ::testing::Values(
        SelectionCase{"the top row at the start, whose player Start means", {}, 1},
        SelectionCase{"a row chosen", {"select:3"}, 3},
        SelectionCase{"an empty row chosen", {"select:5"}, 5},
        SelectionCase{"a player just registered is in no row", {"select:2", "register:Dan:pw"}, 0},
        SelectionCase{
            "a cancelled registration keeps the row", {"select:2", "register:Dan:pw:cancel"}, 2},
        SelectionCase{"a row chosen after registering", {"register:Dan:pw", "select:3"}, 3},
        SelectionCase{"after a won visit the row the player has risen to",
                      {"select:2", "start:", "visit"},
                      1},
        SelectionCase{"a new player ranked after a first visit, below an equal rate",
                      {"register:Dan:", "start", "visit"},
                      4}));

// Nine players with 9 down to 1 wins and no losses fill every ranked row. After one lost match EVE
// ranks in none of them, so the label still names her while no row is chosen.
TEST(ChosenRow, IsNoneWhenThePlayerFellOutOfTheRanking) {
  LobbyHarness h;
  PlayerRegistry full;
  for (int slot = 1; slot <= 9; ++slot)
    SetPlayer(full, slot, "P" + std::to_string(slot), 10 - slot, 0, 10 - slot);
  WriteRec(full);
  OpenLobby(h.lobby);
  h.Register("EVE", "");
  h.Start();
  h.EndVisit(0, 1);
  EXPECT_EQ(h.shown.ChosenName, "EVE");
  EXPECT_EQ(h.shown.SelectedRow, 0);
}

// Row 3 is CAT, whose stored password is exactly the 15 characters typed.
TEST(StartGame, MovesThePlayerToSlotTenAndSavesBeforeTheTableOpens) {
  LobbyHarness h;
  WriteStartingFile(h.hashing);
  OpenLobby(h.lobby);
  tableSelectCell(h.lobby, 1, 3);
  h.Start({"ABCDEFGHIJKLMNO"});
  ASSERT_EQ(h.tablesOpened, 1);
  EXPECT_EQ(h.state.PlayerRank, 3);
  EXPECT_TRUE(h.state.PasswordOK);
  // The lobby is hidden once the table opens.
  EXPECT_FALSE(h.shown.Shown);

  PlayerRegistry file;
  LoadRecords(file, h.fileAtTable.data(), h.fileAtTable.size());
  // The file captured when the table opened has CAT only in slot 10, which carries CAT's one win,
  // with slot 3 emptied. ANN's record must match the live registry byte for byte.
  EXPECT_EQ(SlotNames(file),
            (std::vector<std::string>{"ANN", "BOB", "", "", "", "", "", "", "", "CAT"}));
  EXPECT_EQ(file.PlayerRecs[3].Win, 0);
  EXPECT_EQ(file.PlayerRecs[10].Win, 1);
  EXPECT_EQ(0, std::memcmp(&file.PlayerRecs[1], &h.registry.PlayerRecs[1], 520));
}

// With the same full ranking as above, EVE stays in slot 10 after losing, both in memory and in
// the saved file. Because she played last, the next Start opens a second table without a prompt
// and keeps her at rank 10.
TEST(StartGame, APlayerWhoFellOutOfTheRankingContinuesFromSlotTen) {
  LobbyHarness h;
  PlayerRegistry full;
  for (int slot = 1; slot <= 9; ++slot)
    SetPlayer(full, slot, "P" + std::to_string(slot), 10 - slot, 0, 10 - slot);
  WriteRec(full);
  OpenLobby(h.lobby);
  h.Register("EVE", "");
  h.Start();
  h.EndVisit(0, 1);
  EXPECT_EQ(h.registry.PlayerRecs[10].Name.Bytes(), "EVE");
  // Every ranked row's name column is checked, so EVE appears in none of them.
  for (int row = 1; row <= 9; ++row) EXPECT_NE(h.shown.Grid[row][1], "EVE");
  PlayerRegistry file;
  ReadRecordFile(file);
  EXPECT_EQ(file.PlayerRecs[10].Name.Bytes(), "EVE");
  EXPECT_EQ(file.PlayerRecs[10].Loss, 1);

  h.Start();
  EXPECT_EQ(h.prompts, 0);
  EXPECT_EQ(h.tablesOpened, 2);
  EXPECT_EQ(h.state.PlayerRank, 10);
}

// ANN's password is in the first program's encoded form.
TEST(StartGame, AnEncodedPasswordIsSavedInTodaysFormWithTheRecord) {
  LobbyHarness h;
  WriteStartingFile(h.hashing);
  OpenLobby(h.lobby);
  h.Start({"ANNPW"});
  ASSERT_EQ(h.tablesOpened, 1);

  PlayerRegistry file;
  LoadRecords(file, h.fileAtTable.data(), h.fileAtTable.size());
  const ShortString15& saved = file.PlayerRecs[10].Password;
  // PasswordMatches compares the entry as given, so the lower-case form fails here, although the
  // prompt would accept it after upper-casing.
  EXPECT_EQ(StoredPasswordForm(saved), PasswordForm::Argon2id);
  EXPECT_TRUE(PasswordMatches(saved, "ANNPW", h.hashing));
  EXPECT_FALSE(PasswordMatches(saved, "annpw", h.hashing));
}

TEST(StartGame, AFailedSaveKeepsTheLobbyAndTheRegistryAsTheyWere) {
  LobbyHarness h;
  WriteStartingFile(h.hashing);
  OpenLobby(h.lobby);
  // Making the record file read-only makes the save at Start throw PlatformError. Row 2 is BOB,
  // whose empty password the empty entry opens.
  fs::permissions("DV.SAV", fs::perms::owner_read);
  tableSelectCell(h.lobby, 1, 2);
  const PlayerRegistry before = h.registry;

  EXPECT_THROW(h.Start({""}), PlatformError);
  EXPECT_EQ(h.tablesOpened, 0);
  EXPECT_TRUE(h.shown.Shown);
  // The registry is compared byte for byte, so neither BOB's row nor slot 10 may keep any change
  // Start made before the save failed.
  EXPECT_EQ(0, std::memcmp(&h.registry, &before, sizeof before));
  EXPECT_FALSE(h.state.PasswordOK);
  EXPECT_EQ(h.state.CurrentPlayerName, "");

  // Choosing another row now cannot lose BOB.
  tableSelectCell(h.lobby, 1, 1);
  EXPECT_EQ(FindPlayerRank(h.registry, "BOB"), 2);
}

// With no file written, OpenLobby creates the record file, which is then made read-only. A new
// player lives only in slot 10, so after the failed save DAN is still there at rank 10.
TEST(StartGame, ANewPlayerWhoseSaveFailsStaysInSlotTen) {
  LobbyHarness h;
  OpenLobby(h.lobby);
  fs::permissions("DV.SAV", fs::perms::owner_read);
  h.Register("DAN", "");
  EXPECT_THROW(h.Start(), PlatformError);
  EXPECT_EQ(h.tablesOpened, 0);
  EXPECT_EQ(h.state.PlayerRank, 10);
  EXPECT_EQ(h.registry.PlayerRecs[10].Name.Bytes(), "DAN");
}

// The game state set beforehand shows that OpenLobby resets the match number, the last winner and
// PasswordOK. With no record file it creates a zero-filled one, and every row shows a title, no
// name and 0:0.
TEST(LobbyCreation, FirstRunShowsNineEmptyRowsAndNoName) {
  LobbyHarness h;
  h.game.MatchNumber = 3;
  h.game.LastWinner = Winner::Player;
  h.state.PasswordOK = true;
  OpenLobby(h.lobby);
  EXPECT_EQ(ReadBytes("DV.SAV"), std::vector<uint8_t>(520, 0));
  EXPECT_EQ(h.shown.Grid[0], (std::array<std::string, 3>{"級別", "名字", "勝:負"}));
  const char* titles[] = {"賭神", "賭聖", "賭王", "賭霸", "賭俠", "賭徒", "賭仔", "賭鬼", "賭屎"};
  for (int row = 1; row <= 9; ++row)
    EXPECT_EQ(h.shown.Grid[row], (std::array<std::string, 3>{titles[row - 1], "", "0:0"}));
  EXPECT_EQ(h.shown.ChosenName, "");
  EXPECT_EQ(h.game.MatchNumber, 0);
  EXPECT_EQ(h.game.LastWinner, Winner::None);
  EXPECT_FALSE(h.state.PasswordOK);
  EXPECT_TRUE(h.window.events.empty());
  h.Start();
  EXPECT_EQ(h.Boxes(), std::vector<std::string>{kNameIsEmpty});
}

TEST(LobbyCreation, ShowsTheRankingAndPreselectsTheTopName) {
  LobbyHarness h;
  WriteStartingFile(h.hashing);
  OpenLobby(h.lobby);
  EXPECT_EQ(h.shown.Grid[1], (std::array<std::string, 3>{"賭神", "ANN", "4:2"}));
  EXPECT_EQ(h.shown.Grid[3], (std::array<std::string, 3>{"賭王", "CAT", "1:0"}));
  EXPECT_EQ(h.shown.ChosenName, "ANN");
}

// A directory named DV.SAV cannot be read as the record file. OpenLobby throws after filling the
// header and the title column, so row 9 has empty name and score cells rather than 0:0, and the
// directory is left in place.
TEST(LobbyCreation, AnUnreadableRecordFileEndsItAfterTheTitles) {
  LobbyHarness h;
  fs::create_directory("DV.SAV");
  EXPECT_THROW(OpenLobby(h.lobby), PlatformError);
  EXPECT_EQ(h.shown.Grid[0][2], "勝:負");
  EXPECT_EQ(h.shown.Grid[9], (std::array<std::string, 3>{"賭屎", "", ""}));
  EXPECT_EQ(h.shown.ChosenName, "");
  EXPECT_TRUE(fs::is_directory("DV.SAV"));
  // Rows can still be chosen.
  tableSelectCell(h.lobby, 1, 4);
  h.Start();
  EXPECT_EQ(h.Boxes(), std::vector<std::string>{kNameIsEmpty});
}

struct ScreenCase {
  int width;
  int height;
  bool moved;
  std::pair<int, int> start;
  std::pair<int, int> endGame;
  std::pair<int, int> label1;
  std::pair<int, int> statistics;  // halfway between Start and End Game
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class LobbyScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(LobbyScreen, MovesTheButtonsOnScreensWiderThan640) {
  LobbyHarness h;
  h.lobby.Screen = {GetParam().width, GetParam().height};
  OpenLobby(h.lobby);
  // When nothing moves, no control may carry a MovedTo value.
  if (!GetParam().moved) {
    for (const LobbyControlShown& control : h.shown.Controls) EXPECT_FALSE(control.MovedTo);
    return;
  }
  EXPECT_EQ(h.shown[LobbyControl::BtStart].MovedTo, GetParam().start);
  EXPECT_EQ(h.shown[LobbyControl::BtEndGame].MovedTo, GetParam().endGame);
  EXPECT_EQ(h.shown[LobbyControl::Label1].MovedTo, GetParam().label1);
  EXPECT_EQ(h.shown[LobbyControl::BtStatistics].MovedTo, GetParam().statistics);
}

// In every moved case End Game sits 112 pixels below Start, and Label1 sits 48 to the left of
// Start and 24 above it. Statistics is at their midpoint, e.g. (445 + 557) / 2 = 501 at 1024x768.
// At exactly 640 wide nothing moves.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LobbyScreen,
    ::testing::Values(ScreenCase{1024, 768, true, {806, 445}, {806, 557}, {758, 421}, {806, 501}},
                      ScreenCase{800, 600, true, {630, 348}, {630, 460}, {582, 324}, {630, 404}},
                      ScreenCase{641, 480, true, {504, 278}, {504, 390}, {456, 254}, {504, 334}},
                      ScreenCase{640, 480, false, {}, {}, {}, {}}));

// Events are cleared before each click so that only the Statistics event is compared. The table is
// closed at both clicks, so atTable is false both times, and unplayed turns false once a visit has
// ended.
TEST(LobbyStatistics, AreTheChosenPlayersWithEveryVisitOver) {
  LobbyHarness h;
  OpenLobby(h.lobby);
  h.Register("EVE", "");
  h.window.events.clear();
  ClickLobbyControl(h.lobby, LobbyControl::BtStatistics);
  // Registered, not yet seated: whoever was EVE before is someone else.
  const Event waiting = {
      {"show", "Statistics"}, {"player", "EVE"}, {"atTable", false}, {"unplayed", true}};
  EXPECT_EQ(h.window.events, std::vector<Event>({waiting}));
  h.Start();
  h.EndVisit(1, 0);
  h.window.events.clear();
  ClickLobbyControl(h.lobby, LobbyControl::BtStatistics);
  const Event played = {
      {"show", "Statistics"}, {"player", "EVE"}, {"atTable", false}, {"unplayed", false}};
  EXPECT_EQ(h.window.events, std::vector<Event>({played}));
}

class MissingMusic : public ::testing::TestWithParam<int> {};

// Each listed track is replaced by a directory, and for tracks 1 and 7 track 10 is removed too, so
// two missing files still give a single warning. Creation then goes on to write the record file
// and fill the grid.
TEST_P(MissingMusic, WarnsOnceAndLeavesOnlyEndGame) {
  LobbyHarness h;
  fs::remove(MusicFileName(GetParam()));
  fs::create_directory(MusicFileName(GetParam()));  // a directory is no music file
  if (GetParam() != 10) fs::remove(MusicFileName(10));
  OpenLobby(h.lobby);
  EXPECT_EQ(h.Boxes(),
            std::vector<std::string>{"warning: Some files are missing.\r\rCannot run Durorave"});
  EXPECT_FALSE(h.shown[LobbyControl::BtStart].Enabled);
  EXPECT_FALSE(h.shown[LobbyControl::btNewPlayer].Enabled);
  EXPECT_TRUE(h.shown[LobbyControl::BtEndGame].Enabled);
  // The rest of the creation still runs.
  EXPECT_EQ(ReadBytes("DV.SAV").size(), 520u);
  EXPECT_EQ(h.shown.Grid[1][2], "0:0");
}

INSTANTIATE_TEST_SUITE_P(Tracks, MissingMusic, ::testing::Values(1, 7, 10));

TEST(LobbyCreation, AllMusicPresentLeavesEveryButtonEnabled) {
  LobbyHarness h;
  OpenLobby(h.lobby);
  EXPECT_TRUE(h.window.events.empty());
  EXPECT_TRUE(h.shown[LobbyControl::BtStart].Enabled);
  EXPECT_TRUE(h.shown[LobbyControl::btNewPlayer].Enabled);
}

// After ANN plays and loses, BOB is found with FindPlayerRank because the loss may reorder the
// rows. Clicking BOB in column 0 copies BOB's whole record over slot 10, clears PasswordOK and
// empties the current name, so the next Start prompts again.
TEST(LobbySelection, CopiesTheRowToSlotTenAndForgetsTheLastPlayer) {
  LobbyHarness h;
  WriteStartingFile(h.hashing);
  OpenLobby(h.lobby);
  h.Start({"ANNPW"});
  h.EndVisit(0, 1);
  ASSERT_TRUE(h.state.PasswordOK);
  const int bob = FindPlayerRank(h.registry, "BOB");
  tableSelectCell(h.lobby, 0, bob);
  EXPECT_EQ(0, std::memcmp(&h.registry.PlayerRecs[10], &h.registry.PlayerRecs[bob],
                           sizeof(PlayerRecord)));
  EXPECT_EQ(h.shown.ChosenName, "BOB");
  EXPECT_FALSE(h.state.PasswordOK);
  EXPECT_EQ(h.state.CurrentPlayerName, "");
}

// Register with ok false presses Cancel: the queued registration is used up, yet no name is
// chosen.
TEST(LobbyButtons, NewPlayerOpensTheRegistrationAndEndGameCloses) {
  LobbyHarness h;
  OpenLobby(h.lobby);
  h.Register("ZOE", "", false);
  EXPECT_TRUE(h.registrations.empty());
  EXPECT_EQ(h.shown.ChosenName, "");
  EXPECT_FALSE(h.window.closed);
  BtEndGameClick(h.lobby);
  EXPECT_TRUE(h.window.closed);
}

}  // namespace
}  // namespace durorave
