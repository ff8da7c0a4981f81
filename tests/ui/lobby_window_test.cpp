// The lobby, its dialogs and a table visit as the program runs them, in a
// temporary game folder, under the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "lobby/lobby_texts.h"
#include "lobby_modal_steps.h"
#include "lobby_program_fixture.h"
#include "lobby_typing.h"
#include "ui/language.h"
#include "ui/message_boxes.h"
#include "ui/password_prompt_dialog.h"
#include "ui/registration_dialog.h"

namespace durorave {
namespace {

namespace fs = std::filesystem;

const QString kNameIsEmpty = QStringLiteral("Name is empty\n\n請選定名字");
const QString kWrongPassword = QStringLiteral("密碼錯誤！");
const QString kFilesMissing = QStringLiteral("Some files are missing.\n\nCannot run Durorave");
const QStringList kTitles = {"賭神", "賭聖", "賭王", "賭霸", "賭俠",
                             "賭徒", "賭仔", "賭鬼", "賭屎"};

template <typename Widget>
Widget* Child(QWidget& window, const char* name) {
  auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

void Type(QWidget& window, const char* edit, const QString& text) {
  TypeCharacters(Child<QLineEdit>(window, edit), text);
}

void Register(LobbyProgram& p, const QString& name, const QString& password) {
  ModalSteps()
      .Then<RegistrationDialog>([&](RegistrationDialog& dialog) {
        Type(dialog, "EdName", name);
        Type(dialog, "EdPassword", password);
        QTest::mouseClick(Child<QPushButton>(dialog, "BtOk"), Qt::LeftButton);
      })
      .Run([&] { p.Click("btNewPlayer"); });
}

// Start for a listed player, answering the prompt with entry and OK.
void StartWithPassword(LobbyProgram& p, const QString& entry) {
  ModalSteps()
      .Then<PasswordPromptDialog>([&](PasswordPromptDialog& prompt) {
        Type(prompt, "Edit1", entry);
        QTest::mouseClick(Child<QPushButton>(prompt, "btOK"), Qt::LeftButton);
      })
      .Run([&] { p.Click("BtStart"); });
}

// The text of an error box about a file of the game folder: the file with its folder.
QString FileError(const char* what, const char* name, const char* why) {
  return QStringLiteral("Cannot %1 %2: %3")
      .arg(QString::fromLatin1(what), QString::fromStdString((fs::current_path() / name).string()),
           QString::fromUtf8(why));
}

std::vector<QString> RowOf(const QString& title, const QString& name, const QString& results) {
  return {title, name, results};
}

TEST(LobbyProgramTest, FirstRunWithoutARecordFileShowsAnEmptyRankingAndAsksForAName) {
  LobbyProgram p;
  p.lobby.Open();

  EXPECT_TRUE(p.lobby.isVisible());
  EXPECT_EQ(p.Row(0), RowOf("級別", "名字", "勝:負"));
  for (int row = 1; row <= 9; ++row) EXPECT_EQ(p.Row(row), RowOf(kTitles[row - 1], "", "0:0"));
  EXPECT_EQ(p.Label1(), "");
  EXPECT_EQ(ReadBytes("DV.SAV"), std::vector<uint8_t>(520, 0));

  ModalSteps().ThenBox(QMessageBox::Information, "Information", kNameIsEmpty).Run([&] {
    p.Click("BtStart");
  });
  EXPECT_EQ(p.TablesOpened(), 0);
  EXPECT_TRUE(p.lobby.isVisible());
}

TEST(LobbyProgramTest, ARegisteredPlayerStartsAndTheForfeitIsSavedAndShown) {
  LobbyProgram p;
  p.lobby.Open();
  Register(p, "  Ann  ", "pw");
  EXPECT_EQ(p.Label1(), "Ann");

  p.Click("BtStart");
  ASSERT_TRUE(p.TableOpen());
  EXPECT_FALSE(p.lobby.isVisible()) << "the lobby hides while the table is open";
  EXPECT_EQ(p.RecordFileOnDisk().PlayerRecs[10].Name.Bytes(), "Ann");

  p.PlayRound();
  p.LeaveWithForfeit();
  EXPECT_TRUE(p.lobby.isVisible());
  EXPECT_EQ(p.Row(1), RowOf("賭神", "Ann", "0:1"));
  const PlayerRecord saved = p.RecordFileOnDisk().PlayerRecs[1];
  EXPECT_EQ(saved.Name.Bytes(), "Ann");
  EXPECT_EQ(saved.Win, 0);
  EXPECT_EQ(saved.Loss, 1);
  EXPECT_EQ(p.Label1(), "Ann") << "the name stays for the next Start";
}

TEST(LobbyProgramTest, AListedPlayerIsChosenByClickAndGetsInWithTheRightPasswordOnly) {
  LobbyProgram p;
  p.WriteRecordFile({{"ANN", 5, 1, ""}, {"BOB", 2, 2, "SECRET"}});
  p.lobby.Open();
  EXPECT_EQ(p.Label1(), "ANN") << "the top-ranked player is chosen at first";

  p.ClickCell(2, 1);
  EXPECT_EQ(p.Label1(), "BOB");

  QString entryAfterError;
  ModalSteps()
      .Then<PasswordPromptDialog>([&](PasswordPromptDialog& prompt) {
        Type(prompt, "Edit1", "secrets");
        QTest::mouseClick(Child<QPushButton>(prompt, "btOK"), Qt::LeftButton);
      })
      .ThenBox(QMessageBox::Critical, "Error", kWrongPassword)
      .Then<PasswordPromptDialog>([&](PasswordPromptDialog& prompt) {
        QLineEdit* entry = Child<QLineEdit>(prompt, "Edit1");
        entryAfterError = entry->text();
        entry->clear();
        QTest::keyClicks(entry, "secret");  // stored upper case, read as registration read it
        QTest::mouseClick(Child<QPushButton>(prompt, "btOK"), Qt::LeftButton);
      })
      .Run([&] { p.Click("BtStart"); });

  EXPECT_EQ(entryAfterError, "secrets") << "a wrong entry stays for another try";
  ASSERT_TRUE(p.TableOpen());
  const PlayerRegistry onDisk = p.RecordFileOnDisk();
  EXPECT_EQ(onDisk.PlayerRecs[10].Name.Bytes(), "BOB");
  EXPECT_EQ(onDisk.PlayerRecs[2].Name.Bytes(), "") << "the player's row is emptied for the visit";
}

// The keyboard alone: a wrong entry comes back selected, so that the entry
// typed next replaces it.
TEST(LobbyProgramTest, AWrongPasswordIsSelectedSoThatTypingAgainReplacesIt) {
  LobbyProgram p;
  p.WriteRecordFile({{"BOB", 2, 2, "SECRET"}});
  p.lobby.Open();
  QString selected;
  ModalSteps()
      .Then<PasswordPromptDialog>([&](PasswordPromptDialog& prompt) {
        QTest::keyClicks(prompt.focusWidget(), "secrets");
        QTest::keyClick(prompt.focusWidget(), Qt::Key_Return);
      })
      .ThenBox(QMessageBox::Critical, "Error", kWrongPassword)
      .Then<PasswordPromptDialog>([&](PasswordPromptDialog& prompt) {
        // The keys go where the prompt's focus is.
        QWidget* typing = prompt.focusWidget();
        ASSERT_EQ(typing, Child<QLineEdit>(prompt, "Edit1"));
        selected = Child<QLineEdit>(prompt, "Edit1")->selectedText();
        QTest::keyClicks(typing, "secret");
        QTest::keyClick(typing, Qt::Key_Return);
      })
      .Run([&] { p.Click("BtStart"); });
  EXPECT_EQ(selected, "secrets");
  EXPECT_TRUE(p.TableOpen()) << "the second entry alone was read";
}

// The language chosen at a table: the lobby's titles, headers, buttons and
// boxes follow it, in English and in Simplified Chinese; the players' names
// and results stay as they are.
TEST(LobbyProgramTest, TheLobbySpeaksTheLanguageChosen) {
  LobbyProgram p;
  p.WriteRecordFile({{"ANN", 5, 1, ""}});
  p.lobby.Open();
  UseLanguage(LanguageCoded("en"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(p.Row(0), RowOf("Rank", "Name", "W:L"));
  EXPECT_EQ(p.Row(1), RowOf("God", "ANN", "5:1"));
  EXPECT_EQ(p.Row(9), RowOf("Bum", "", "0:0"));
  EXPECT_EQ(p.Button("BtStart")->text(), "&Start Game");
  p.ClickCell(2, 1);  // an empty row: no player chosen
  ModalSteps()
      .ThenBox(QMessageBox::Information, "Information",
               "The name is empty.\n\nPlease choose a name.")
      .Run([&] { p.Click("BtStart"); });

  UseLanguage(LanguageCoded("zh_CN"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(p.Row(0), RowOf("级别", "名字", "胜:负"));
  EXPECT_EQ(p.Row(1), RowOf("赌神", "ANN", "5:1"));

  UseLanguage(kSourceLanguage);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(p.Row(0), RowOf("級別", "名字", "勝:負"));
  EXPECT_EQ(p.Row(1), RowOf("賭神", "ANN", "5:1"));
}

TEST(LobbyProgramTest, APlayerWithoutAPasswordConfirmsWithAnEmptyEntry) {
  LobbyProgram p;
  p.WriteRecordFile({{"ANN", 5, 1, ""}});
  p.lobby.Open();
  StartWithPassword(p, "");
  EXPECT_TRUE(p.TableOpen());
}

TEST(LobbyProgramTest, ArrowKeysChooseRowsButNeverTheHeaders) {
  LobbyProgram p;
  p.WriteRecordFile({{"ANN", 5, 1, ""}, {"BOB", 2, 2, ""}, {"CY", 1, 3, ""}});
  p.lobby.Open();
  QTableWidget* grid = p.Grid();
  grid->setFocus();

  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(p.Label1(), "BOB");
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(p.Label1(), "CY");
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(p.Label1(), "") << "row 4 is empty";
  for (int i = 0; i < 5; ++i) QTest::keyClick(grid, Qt::Key_Up);
  EXPECT_EQ(p.Label1(), "ANN");
  EXPECT_EQ(grid->currentRow(), 1);
  QTest::keyClick(grid, Qt::Key_Left);
  EXPECT_EQ(grid->currentColumn(), 1) << "the cursor stays out of the titles";
}

TEST(LobbyProgramTest, ClicksOnTheHeadersAndTitlesChooseNothing) {
  LobbyProgram p;
  p.WriteRecordFile({{"ANN", 5, 1, ""}, {"BOB", 2, 2, ""}});
  p.lobby.Open();
  p.ClickCell(2, 0);
  p.ClickCell(0, 1);
  EXPECT_EQ(p.Label1(), "ANN");
  EXPECT_EQ(p.Grid()->currentRow(), 1);
}

TEST(LobbyProgramTest, ChoosingTheSameRowAgainAsksForThePasswordAgain) {
  LobbyProgram p;
  p.WriteRecordFile({{"ANN", 5, 1, ""}});
  p.lobby.Open();
  StartWithPassword(p, "");
  p.LeaveWithForfeit();

  // Start at once continues without a prompt.
  p.Click("BtStart");
  ASSERT_TRUE(p.TableOpen());
  p.LeaveWithForfeit();
  // A click on the player's row first brings the prompt back.
  p.ClickCell(1, 1);
  StartWithPassword(p, "");
  EXPECT_TRUE(p.TableOpen());
}

TEST(LobbyProgramTest, EnterPressesStartUnlessAFocusedButtonTakesIt) {
  LobbyProgram p;
  p.lobby.Open();
  ModalSteps().ThenBox(QMessageBox::Information, "Information", kNameIsEmpty).Run([&] {
    QTest::keyClick(p.Grid(), Qt::Key_Return);
  });

  QPushButton* endGame = p.Button("BtEndGame");
  QSignalSpy closed(&p.lobby, &LobbyForm::Closed);
  QTest::keyClick(endGame, Qt::Key_Return);
  EXPECT_EQ(closed.count(), 1);
}

// End Game, and the window manager's close of the lobby (Alt+F4, a close
// box), which is End Game too.
struct LobbyEnding {
  const char* name;
  std::function<void(LobbyProgram&)> end;
};

void PrintTo(const LobbyEnding& c, std::ostream* os) { *os << c.name; }

class EndingTheLobby : public ::testing::TestWithParam<LobbyEnding> {};

TEST_P(EndingTheLobby, ClosesTheLobby) {
  LobbyProgram p;
  p.lobby.Open();
  QSignalSpy closed(&p.lobby, &LobbyForm::Closed);
  GetParam().end(p);
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(p.lobby.isVisible());
}

TEST_P(EndingTheLobby, SavesWhatTheTableCouldNotAndAsksBeforeTheResultsGo) {
  LobbyProgram p;
  p.lobby.Open();
  Register(p, "Ann", "");
  p.Click("BtStart");
  ASSERT_TRUE(p.TableOpen());
  // The records cannot be saved while a folder stands where DV.SAV was.
  fs::remove("DV.SAV");
  fs::create_directory("DV.SAV");
  const QString failure = FileError("write", "DV.SAV", "Is a directory");
  ModalSteps().ThenBox(QMessageBox::Critical, "Error", failure).Run([&] { p.LeaveWithForfeit(); });
  EXPECT_EQ(p.Row(1), RowOf("賭神", "Ann", "0:1")) << "the results stay right in memory";

  QSignalSpy closed(&p.lobby, &LobbyForm::Closed);
  // A stray Enter loses nothing: No is the default.
  ModalSteps()
      .Then<QMessageBox>([&](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); })
      .Run([&] { p.Click("BtEndGame"); });
  EXPECT_EQ(closed.count(), 0) << "Enter keeps the lobby";
  QString question;
  ModalSteps()
      .Then<QMessageBox>([&](QMessageBox& box) {
        question = box.text();
        QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton);
      })
      .Run([&] { GetParam().end(p); });
  EXPECT_EQ(question, DisplayText(UnsavedResultsQuestion(failure.toStdString()).Chinese()));
  EXPECT_EQ(closed.count(), 0) << "No keeps the lobby";
  EXPECT_TRUE(p.lobby.isVisible());

  fs::remove("DV.SAV");
  GetParam().end(p);
  EXPECT_EQ(closed.count(), 1);
  const PlayerRecord saved = p.RecordFileOnDisk().PlayerRecs[1];
  EXPECT_EQ(saved.Name.Bytes(), "Ann");
  EXPECT_EQ(saved.Loss, 1);
  EXPECT_FALSE(fs::exists("DV.VISIT"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndingTheLobby,
    ::testing::Values(LobbyEnding{"EndGame", [](LobbyProgram& p) { p.Click("BtEndGame"); }},
                      LobbyEnding{"WindowClosed", [](LobbyProgram& p) { p.lobby.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LobbyProgramTest, AMissingTuneDisablesStartAndNewPlayerButTheLobbyStays) {
  LobbyProgram p;
  p.WriteRecordFile({{"ANN", 5, 1, ""}, {"BOB", 2, 2, ""}});
  fs::remove("07.MID");
  // The warning comes over the lobby, which is on the screen already.
  bool warned = false;
  ModalSteps()
      .Then<QMessageBox>([&](QMessageBox& box) {
        EXPECT_TRUE(p.lobby.isVisible());
        EXPECT_EQ(p.Row(1), RowOf("賭神", "ANN", "5:1")) << "the lobby is filled in";
        EXPECT_EQ(box.parentWidget(), &p.lobby);
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_EQ(box.text(), kFilesMissing);
        warned = true;
        box.button(QMessageBox::Ok)->click();
      })
      .Run([&] {
        p.lobby.Open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return warned; }));
      });

  EXPECT_TRUE(p.lobby.isVisible());
  EXPECT_FALSE(p.Button("BtStart")->isEnabled());
  EXPECT_FALSE(p.Button("btNewPlayer")->isEnabled());
  EXPECT_TRUE(p.Button("BtEndGame")->isEnabled());
  p.ClickCell(2, 1);
  EXPECT_EQ(p.Label1(), "BOB") << "the grid can still be browsed";
  QTest::keyClick(p.Grid(), Qt::Key_Return);
  EXPECT_EQ(p.TablesOpened(), 0);
}

// The grid shows chosen the row of the player the name label names: none
// once a new player is registered.
TEST(LobbyProgramTest, RegisteringANewPlayerLeavesNoRowChosen) {
  LobbyProgram p;
  p.WriteRecordFile({{"ANN", 5, 1, ""}, {"BOB", 2, 2, ""}});
  p.lobby.Open();
  EXPECT_EQ(p.Grid()->currentRow(), 1);
  p.ClickCell(2, 1);
  EXPECT_EQ(p.Grid()->currentRow(), 2);
  EXPECT_EQ(p.Grid()->selectedItems().size(), 2) << "the name and results of row 2";
  Register(p, "CAT", "");
  EXPECT_EQ(p.Label1(), "CAT");
  EXPECT_TRUE(p.Grid()->selectedItems().isEmpty());
  EXPECT_EQ(p.Grid()->currentRow(), -1);
  // Arrow keys start again from the top row.
  QTest::keyClick(p.Grid(), Qt::Key_Down);
  EXPECT_EQ(p.Label1(), "ANN");
}

TEST(LobbyProgramTest, AReadOnlyRecordFileIsReadButNeverReplaced) {
  LobbyProgram p;
  p.WriteRecordFile({{"ANN", 5, 1, ""}});
  fs::permissions("DV.SAV", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::vector<uint8_t> before = ReadBytes("DV.SAV");
  p.lobby.Open();
  EXPECT_EQ(p.Row(1), RowOf("賭神", "ANN", "5:1"));

  ModalSteps()
      .Then<PasswordPromptDialog>([&](PasswordPromptDialog& prompt) {
        QTest::mouseClick(Child<QPushButton>(prompt, "btOK"), Qt::LeftButton);
      })
      .ThenBox(QMessageBox::Critical, "Error",
               FileError("write", "DV.SAV", "the file is read-only"))
      .Run([&] { p.Click("BtStart"); });

  EXPECT_EQ(p.TablesOpened(), 0);
  EXPECT_TRUE(p.lobby.isVisible());
  EXPECT_EQ(ReadBytes("DV.SAV"), before);
  EXPECT_FALSE(fs::exists("DV.VISIT")) << "the visit that never started leaves no marker";
  EXPECT_EQ(p.Row(1), RowOf("賭神", "ANN", "5:1"));
}

TEST(LobbyProgramTest, AnUnreadableRecordFileIsShownAndLeftAlone) {
  LobbyProgram p;
  fs::create_directory("DV.SAV");
  ModalSteps()
      .ThenBox(QMessageBox::Critical, "Error", FileError("open", "DV.SAV", "Is a directory"))
      .Run([&] { p.lobby.Open(); });

  EXPECT_TRUE(p.lobby.isVisible());
  EXPECT_EQ(p.Row(0), RowOf("級別", "名字", "勝:負"));
  EXPECT_EQ(p.Row(1), RowOf("賭神", "", "")) << "the records were not read";
  EXPECT_EQ(p.Label1(), "");

  Register(p, "Ann", "");
  ModalSteps()
      .ThenBox(QMessageBox::Critical, "Error", FileError("write", "DV.SAV", "Is a directory"))
      .Run([&] { p.Click("BtStart"); });
  EXPECT_EQ(p.TablesOpened(), 0);
  EXPECT_TRUE(fs::is_directory("DV.SAV"));
}

TEST(LobbyProgramTest, AnEmptyNameIsRefusedAndTheDialogStays) {
  LobbyProgram p;
  p.lobby.Open();
  bool stillOpen = false;
  ModalSteps()
      .Then<RegistrationDialog>([&](RegistrationDialog& dialog) {
        Type(dialog, "EdName", "   ");
        QTest::mouseClick(Child<QPushButton>(dialog, "BtOk"), Qt::LeftButton);
      })
      .ThenBox(QMessageBox::Information, "Information", kNameIsEmpty)
      .Then<RegistrationDialog>([&](RegistrationDialog& dialog) {
        stillOpen = dialog.isVisible();
        QTest::mouseClick(Child<QPushButton>(dialog, "BtCancal"), Qt::LeftButton);
      })
      .Run([&] { p.Click("btNewPlayer"); });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(p.Label1(), "");
}

TEST(LobbyProgramTest, EscapeCancelsBothDialogs) {
  LobbyProgram p;
  p.WriteRecordFile({{"ANN", 5, 1, ""}});
  p.lobby.Open();
  ModalSteps()
      .Then<RegistrationDialog>([&](RegistrationDialog& dialog) {
        Type(dialog, "EdName", "ZED");
        QTest::keyClick(&dialog, Qt::Key_Escape);
      })
      .Run([&] { p.Click("btNewPlayer"); });
  EXPECT_EQ(p.Label1(), "ANN");
  EXPECT_EQ(p.registry.PlayerRecs[10].Name.Bytes(), "");

  ModalSteps()
      .Then<PasswordPromptDialog>(
          [&](PasswordPromptDialog& prompt) { QTest::keyClick(&prompt, Qt::Key_Escape); })
      .Run([&] { p.Click("BtStart"); });
  EXPECT_EQ(p.TablesOpened(), 0);
  EXPECT_FALSE(p.state.PasswordOK);
}

TEST(LobbyProgramTest, LobbyButtonsPressedBehindAnOpenDialogDoNothing) {
  LobbyProgram p;
  p.WriteRecordFile({{"ANN", 5, 1, ""}});
  p.lobby.Open();
  ModalSteps()
      .Then<PasswordPromptDialog>([&](PasswordPromptDialog& prompt) {
        // As an accessibility "Press" does, past the modal prompt.
        p.Button("btNewPlayer")->click();
        p.Button("BtStart")->click();
        QTest::mouseClick(Child<QPushButton>(prompt, "btCancel"), Qt::LeftButton);
      })
      .Run([&] { p.Click("BtStart"); });
  EXPECT_EQ(p.TablesOpened(), 0);
  EXPECT_EQ(p.Label1(), "ANN");
}

TEST(LobbyProgramTest, EnterInTheRegistrationPressesOk) {
  LobbyProgram p;
  p.lobby.Open();
  ModalSteps()
      .Then<RegistrationDialog>([&](RegistrationDialog& dialog) {
        Type(dialog, "EdName", "Ann");
        QTest::keyClick(Child<QLineEdit>(dialog, "EdName"), Qt::Key_Return);
      })
      .Run([&] { p.Click("btNewPlayer"); });
  EXPECT_EQ(p.Label1(), "Ann");
}

}  // namespace
}  // namespace durorave
