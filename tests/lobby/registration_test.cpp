/*
 * Checks how confirming and cancelling the registration dialog rewrite the registry's slot 10,
 * which the fixture fills with an old chosen player whose results, spare byte and raw password
 * must go while its padding stays. Each test types into the recording dialog and calls
 * ConfirmRegistration with the dialog's fields, or sets a name directly to reach inputs typing
 * refuses. The outcome is read from slot 10, the lobby's and state's chosen name, PasswordOK,
 * whether the dialog closed, and the boxes that reached the lobby window.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "lobby/registration_screen.h"
#include "records/big5_text.h"
#include "sim/recording_lobby_window.h"
#include "sim/recording_registration_window.h"
#include "support/registry_fixture.h"

namespace durorave {
namespace {

class Registration : public ::testing::Test {
 protected:
  Registration() {
    // The dialog's events land in the lobby window's list, so a box the dialog raises is checked
    // there, and an empty list means none was shown.
    dialog_.onEvent = [this](Event e) { lobbyWindow_.events.push_back(std::move(e)); };
    // Slot 10 holds a chosen player, whose results and password must go.
    SetPlayer(registry_, 10, "OLD", 7, 3, 2.34L);
    registry_.PlayerRecs[10].Spare = 9;
    registry_.PlayerRecs[10].Padding = {0x12, 0x34};
    SetRawBytes(registry_.PlayerRecs[10].Password, "\xC1\xC2");
    // Set so each test can see confirming clear it and a refusal or Cancel keep it.
    state_.PasswordOK = true;
  }

  // Confirms with what the dialog's edit fields hold after typing, so any filtering the typing
  // applies is part of what gets registered.
  void Ok(const std::string& name, const std::string& password) {
    dialog_.TypeEdName(name);
    dialog_.TypeEdPassword(password);
    ConfirmRegistration(context_, dialog_.edName, dialog_.edPassword);
  }

  const PlayerRecord& Slot10() const { return registry_.PlayerRecs[10]; }

  PlayerRegistry registry_;
  LobbyState state_;
  LobbyDisplay lobby_;
  RecordingLobbyWindow lobbyWindow_;
  RecordingRegistrationWindow dialog_;
  PasswordHashing hashing_ = QuickHashing();
  RegistrationContext context_{registry_, state_, lobby_, dialog_, hashing_};
};

TEST_F(Registration, MakesTheTrimmedNameTheChosenNewPlayer) {
  Ok("  Ann  ", "");
  EXPECT_EQ(lobby_.ChosenName, "Ann");
  EXPECT_EQ(state_.ChosenName, "Ann");
  EXPECT_EQ(Slot10().Name.Bytes(), "Ann");
  EXPECT_EQ(Slot10().Win, 0);
  EXPECT_EQ(Slot10().Loss, 0);
  EXPECT_EQ(Slot10().Spare, 0);
  EXPECT_EQ(Slot10().WinRate.Bytes(), (std::array<uint8_t, 6>{}));
  EXPECT_EQ(Slot10().Padding, (std::array<uint8_t, 2>{0x12, 0x34}));
  EXPECT_EQ(Slot10().Password.Length, 0);
  EXPECT_FALSE(state_.PasswordOK);
  EXPECT_TRUE(dialog_.closed);
  EXPECT_TRUE(lobbyWindow_.events.empty());
}

TEST_F(Registration, KeepsAChineseNameAsBig5) {
  Ok("陳大文", "");
  EXPECT_EQ(Slot10().Name.Bytes(), "\xB3\xAF\xA4\x6A\xA4\xE5");
  EXPECT_EQ(lobby_.ChosenName, "陳大文");
}

class EmptyName : public Registration, public ::testing::WithParamInterface<const char*> {};

// Set rather than typed: a paste can bring what typing refuses.
TEST_P(EmptyName, IsRefusedAndTheDialogStays) {
  ConfirmRegistration(context_, GetParam(), "PW");
  ASSERT_EQ(lobbyWindow_.events.size(), 1u);
  EXPECT_EQ(lobbyWindow_.events[0]["box"], "information");
  EXPECT_EQ(lobbyWindow_.events[0]["text"], "Name is empty\r\r請選定名字");
  EXPECT_FALSE(dialog_.closed);
  EXPECT_EQ(Slot10().Name.Bytes(), "OLD");
  EXPECT_TRUE(state_.PasswordOK);
}

// Four spaces trim to an empty name; the emoji gets the same refusal box.
INSTANTIATE_TEST_SUITE_P(Names, EmptyName, ::testing::Values("", "    ", "😀"));

// A typed password, the one form the stored hash must accept, and near forms it must reject.
struct PasswordCase {
  const char* typed;
  const char* right;  // what the prompt accepts
  std::vector<const char*> wrong;
};

void PrintTo(const PasswordCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class RegisteredPassword : public Registration,
                           public ::testing::WithParamInterface<PasswordCase> {};

// Example: "abcdefghijklmnopqr" (18 bytes) is upper-cased and cut to 15, "ABCDEFGHIJKLMNO"; with
// 密碼, 13 letters plus 密 make 15 bytes, and 碼 would reach 17, so it is dropped.
TEST_P(RegisteredPassword, IsStoredHashedAsTypedUpperCaseTrimmedAndCut) {
  Ok("Ann", GetParam().typed);
  EXPECT_TRUE(IsHashedPassword(Slot10().Password));
  EXPECT_TRUE(PasswordMatches(Slot10().Password, Utf8ToBig5(GetParam().right).value(), hashing_));
  for (const char* wrong : GetParam().wrong)
    EXPECT_FALSE(PasswordMatches(Slot10().Password, Utf8ToBig5(wrong).value(), hashing_)) << wrong;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegisteredPassword,
    ::testing::Values(
        PasswordCase{"secret", "SECRET", {"secret", "Secret"}},
        PasswordCase{"  pass word  ", "PASS WORD", {"  PASS WORD  ", "PASSWORD"}},
        PasswordCase{
            "abcdefghijklmnopqr", "ABCDEFGHIJKLMNO", {"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMN"}},
        // Big5 bytes: 密 and 碼 take two each; the 15-byte cut keeps whole characters.
        PasswordCase{"ABCDEFGHIJKLM密碼", "ABCDEFGHIJKLM密", {"ABCDEFGHIJKLM密碼"}}));

TEST_F(Registration, CancelChangesNothing) {
  const PlayerRecord before = Slot10();
  dialog_.TypeEdName("Ann");
  CancelRegistration(context_);
  EXPECT_TRUE(dialog_.closed);
  // memcmp compares every byte of the record, so even bytes no field names must be unchanged.
  EXPECT_EQ(0, std::memcmp(&Slot10(), &before, sizeof before));
  EXPECT_EQ(lobby_.ChosenName, "");
  EXPECT_TRUE(state_.PasswordOK);
}

}  // namespace
}  // namespace durorave
