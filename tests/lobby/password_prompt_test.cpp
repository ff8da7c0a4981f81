#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "lobby/password_prompt_screen.h"
#include "records/registry_fixture.h"
#include "sim/recording_password_prompt_window.h"

namespace durorave {
namespace {

class PasswordPrompt : public ::testing::Test {
 protected:
  PasswordPrompt() {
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
  EXPECT_EQ(events_.size(), 1u);
}

TEST_F(PasswordPrompt, AnEntryWithoutBig5CodeIsWrong) {
  StorePassword(Stored(), "SECRET", hashing_);
  Enter("SECRET😀");
  EXPECT_FALSE(state_.PasswordOK);
  EXPECT_EQ(events_.size(), 1u);
}

TEST_F(PasswordPrompt, CancelLeavesPasswordOkFalse) {
  CancelPasswordPrompt(context_);
  EXPECT_TRUE(prompt_.closed);
  EXPECT_FALSE(state_.PasswordOK);
  EXPECT_TRUE(events_.empty());
}

// The forms the game wrote before today's.
enum class OlderForm { Encoded, Pbkdf2 };

void PrintTo(OlderForm form, std::ostream* os) {
  *os << (form == OlderForm::Encoded ? "encoded" : "PBKDF2");
}

class OlderPassword : public PasswordPrompt, public ::testing::WithParamInterface<OlderForm> {
 protected:
  void StoreOld(const std::string& password) {
    if (GetParam() == OlderForm::Encoded)
      SetRawBytes(Stored(), Encode(password));
    else
      StorePbkdf2Password(Stored(), password, hashing_);
  }
};

TEST_P(OlderPassword, IsStoredInTodaysFormOnARightEntry) {
  StoreOld("OLDPW");
  Enter("OLDPW");
  EXPECT_TRUE(state_.PasswordOK);
  EXPECT_EQ(StoredPasswordForm(Stored()), PasswordForm::Argon2id);
  EXPECT_TRUE(PasswordMatches(Stored(), "OLDPW", hashing_));
  EXPECT_FALSE(PasswordMatches(Stored(), Encode("OLDPW"), hashing_));
}

TEST_P(OlderPassword, IsLeftAloneByAWrongEntry) {
  StoreOld("OLDPW");
  const ShortString15 before = Stored();
  Enter("oldpw");
  EXPECT_FALSE(state_.PasswordOK);
  EXPECT_EQ(0, std::memcmp(&Stored(), &before, sizeof before));
}

INSTANTIATE_TEST_SUITE_P(Forms, OlderPassword,
                         ::testing::Values(OlderForm::Encoded, OlderForm::Pbkdf2));

TEST_F(PasswordPrompt, AHashedPasswordIsNotHashedAgain) {
  StorePassword(Stored(), "SECRET", hashing_);
  const ShortString15 before = Stored();
  hashing_.MakeSalt = [](uint8_t* salt, size_t size) { std::fill(salt, salt + size, 0xEE); };
  Enter("SECRET");
  EXPECT_TRUE(state_.PasswordOK);
  EXPECT_EQ(0, std::memcmp(&Stored(), &before, sizeof before));
}

TEST_F(PasswordPrompt, NoPasswordStaysNoPassword) {
  Enter("");
  EXPECT_TRUE(state_.PasswordOK);
  EXPECT_EQ(Stored().Length, 0);
}

}  // namespace
}  // namespace durorave
