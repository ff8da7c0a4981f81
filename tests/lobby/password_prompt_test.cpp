/*
 * Tests the password prompt directly through ConfirmPassword and CancelPasswordPrompt, using a
 * recording window whose events and closed flag show what the prompt did. The fixture puts ANN in
 * slot 3 and points PlayerRank at it, so each entry is checked against slot 3's stored password.
 * The parameterised suite goes through the registration dialog first and then prompts for the
 * current player slot, showing that both screens trim, upper-case and cut to 15 bytes in the same
 * way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "lobby/password_prompt_screen.h"
#include "lobby/registration_screen.h"
#include "sim/recording_password_prompt_window.h"
#include "sim/recording_registration_window.h"
#include "support/registry_fixture.h"

namespace durorave {
namespace {

class PasswordPrompt : public ::testing::Test {
 protected:
  PasswordPrompt() {
    // Every event the prompt raises is kept, so tests can count the message boxes.
    prompt_.onEvent = [this](Event e) { events_.push_back(std::move(e)); };
    SetPlayer(registry_, 3, "ANN", 1, 0, 1.001L);
    state_.PlayerRank = 3;
  }

  void Enter(const std::string& text) { ConfirmPassword(context_, text); }

  ShortString15& Stored() { return registry_.PlayerRecs[3].Password; }

  PlayerRegistry registry_;
  LobbyState state_;
  RecordingPasswordPromptWindow prompt_;
  std::vector<Event> events_;
  PasswordHashing hashing_ = QuickHashing();
  PasswordPromptContext context_{registry_, state_, prompt_, hashing_};
};

TEST_F(PasswordPrompt, AWrongEntryShowsAnErrorAndThePromptStays) {
  StorePassword(Stored(), "SECRET", hashing_);
  Enter("SECRETS");
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0]["box"], "error");
  EXPECT_EQ(events_[0]["text"], "密碼錯誤！");
  EXPECT_FALSE(prompt_.closed);
  EXPECT_FALSE(state_.PasswordOK);
  Enter("SECRET");
  EXPECT_TRUE(state_.PasswordOK);
  EXPECT_TRUE(prompt_.closed);
  // The right entry closes the prompt without a further box, so the count stays at the first
  // error.
  EXPECT_EQ(events_.size(), 1u);
}

TEST_F(PasswordPrompt, CancelLeavesPasswordOkFalse) {
  CancelPasswordPrompt(context_);
  EXPECT_TRUE(prompt_.closed);
  EXPECT_FALSE(state_.PasswordOK);
  EXPECT_TRUE(events_.empty());
}

// The first program's encoded form, which the game no longer writes.
TEST_F(PasswordPrompt, AnEncodedPasswordIsStoredInTodaysFormOnARightEntry) {
  SetRawBytes(Stored(), Encode("OLDPW"));
  Enter("OLDPW");
  EXPECT_TRUE(state_.PasswordOK);
  EXPECT_EQ(StoredPasswordForm(Stored()), PasswordForm::Argon2id);
  EXPECT_TRUE(PasswordMatches(Stored(), "OLDPW", hashing_));
  // Once the password is rehashed, the encoded bytes themselves no longer open the record.
  EXPECT_FALSE(PasswordMatches(Stored(), Encode("OLDPW"), hashing_));
}

TEST_F(PasswordPrompt, AnEncodedPasswordIsLeftAloneByAWrongEntry) {
  SetRawBytes(Stored(), Encode("OLDPW"));
  const ShortString15 before = Stored();
  Enter("OLDPX");
  EXPECT_FALSE(state_.PasswordOK);
  // The byte comparison shows that a refused entry leaves the stored encoded bytes untouched.
  EXPECT_EQ(0, std::memcmp(&Stored(), &before, sizeof before));
}

TEST_F(PasswordPrompt, AHashedPasswordIsNotHashedAgain) {
  StorePassword(Stored(), "SECRET", hashing_);
  const ShortString15 before = Stored();
  // If the prompt rehashed on a right entry, the changed salt bytes would change the stored form;
  // the unchanged bytes show that it does not.
  hashing_.MakeSalt = [](uint8_t* salt, size_t size) { std::fill(salt, salt + size, 0xEE); };
  Enter("SECRET");
  EXPECT_TRUE(state_.PasswordOK);
  EXPECT_EQ(0, std::memcmp(&Stored(), &before, sizeof before));
}

TEST_F(PasswordPrompt, NoPasswordStaysNoPassword) {
  Enter("");
  EXPECT_TRUE(state_.PasswordOK);
  // An empty entry opens an empty password and leaves its length at 0 instead of storing a hash of
  // nothing.
  EXPECT_EQ(Stored().Length, 0);
}

struct KeysCase {
  const char* registered;  // typed into the registration's password field
  const char* entry;       // typed at the prompt
  bool opens;
};

void PrintTo(const KeysCase& c, std::ostream* os) {
  *os << '"' << c.registered << "\" then \"" << c.entry << '"';
}

class KeysThatMadeIt : public ::testing::TestWithParam<KeysCase> {};

// Registration stores the password trimmed, upper case and within 15 bytes;
// the prompt reads the entry the same way.
TEST_P(KeysThatMadeIt, OpenThePasswordAndOthersDoNot) {
  const KeysCase& c = GetParam();
  PlayerRegistry registry;
  LobbyState state;
  LobbyDisplay lobby;
  RecordingRegistrationWindow dialog;
  const PasswordHashing hashing = QuickHashing();
  RegistrationContext registration{registry, state, lobby, dialog, hashing};
  dialog.TypeEdName("ANN");
  dialog.TypeEdPassword(c.registered);
  ConfirmRegistration(registration, dialog.edName, dialog.edPassword);
  ASSERT_TRUE(dialog.closed);

  // The prompt then checks the record that registration wrote to the current player slot.
  state.PlayerRank = kCurrentPlayerSlot;
  RecordingPasswordPromptWindow prompt;
  PasswordPromptContext context{registry, state, prompt, hashing};
  ConfirmPassword(context, c.entry);
  EXPECT_EQ(state.PasswordOK, c.opens);
  EXPECT_EQ(prompt.closed, c.opens);
}

// Worked trims: "   abcdefghijklmnopq" trims to 17 letters and keeps 15, ABCDEFGHIJKLMNO, so the
// 15-letter entry opens. After 13 letters, 密 fits in bytes 14 and 15 and 碼 is dropped, so
// ABCDEFGHIJKLM密 opens and the bare 13 letters do not. Only outer spaces go, so "pass  word"
// fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeysThatMadeIt,
    ::testing::Values(KeysCase{"pw123", "pw123", true}, KeysCase{"pw123", "PW123", true},
                      KeysCase{"pw123", "Pw123", true}, KeysCase{"pw123", " pw123  ", true},
                      KeysCase{"pw123", "pw12", false}, KeysCase{"pw123", "pw1234", false},
                      KeysCase{"pw123", "pw 123", false}, KeysCase{"pw123", "", false},
                      KeysCase{"  pass word  ", "pass word", true},
                      KeysCase{"  pass word  ", "  PASS WORD", true},
                      KeysCase{"  pass word  ", "password", false},
                      KeysCase{"  pass word  ", "pass  word", false},
                      // Twenty characters: the field took fifteen, and the prompt reads fifteen.
                      KeysCase{"abcdefghijklmnopqrst", "abcdefghijklmnopqrst", true},
                      KeysCase{"abcdefghijklmnopqrst", "ABCDEFGHIJKLMNO", true},
                      KeysCase{"abcdefghijklmnopqrst", "abcdefghijklmnoXYZ", true},
                      KeysCase{"abcdefghijklmnopqrst", "abcdefghijklmn", false},
                      KeysCase{"   abcdefghijklmnopq", "abcdefghijklmnopq", true},
                      KeysCase{"   abcdefghijklmnopq", "abcdefghijklmno", true},
                      // 密 would straddle byte 15: neither side keeps it.
                      KeysCase{"abcdefghijklmn密", "abcdefghijklmn密", true},
                      KeysCase{"abcdefghijklmn密", "ABCDEFGHIJKLMN", true},
                      KeysCase{"abcdefghijklmn密", "abcdefghijklmn密碼", true},
                      KeysCase{"abcdefghijklmn密", "abcdefghijklm密", false},
                      KeysCase{"abcdefghijklm密碼", "abcdefghijklm密碼", true},
                      KeysCase{"abcdefghijklm密碼", "ABCDEFGHIJKLM密", true},
                      KeysCase{"abcdefghijklm密碼", "abcdefghijklm", false},
                      KeysCase{"密碼 ab", "密碼 AB", true}, KeysCase{"密碼 ab", "密碼ab", false},
                      // What the field refuses counts for nothing at the prompt either.
                      KeysCase{"pw😀", "pw😀", true}, KeysCase{"pw😀", "pw", true},
                      KeysCase{"", "", true}, KeysCase{"", "   ", true}, KeysCase{"", "x", false}));

}  // namespace
}  // namespace durorave
