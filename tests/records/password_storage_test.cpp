#include "records/password_storage.h"

#include <gtest/gtest.h>

#include <tuple>

#include "records/registry_fixture.h"

namespace durorave {
namespace {

std::string Field(const ShortString15& field) { return std::string(field.Chars.data(), 15); }

ShortString15 RawField(uint8_t length, const std::string& chars) {
  ShortString15 field;
  std::copy(chars.begin(), chars.end(), field.Chars.begin());
  field.Length = length;
  return field;
}

TEST(Encode, FlipsTheTopBitOfEveryByte) {
  EXPECT_EQ(Encode("ABC"), "\xC1\xC2\xC3");
  EXPECT_EQ(Encode("\xC1\xC2\xC3"), "ABC");
  EXPECT_EQ(Encode(""), "");
  EXPECT_EQ(Encode(Encode("\xA4\x6A Z")), "\xA4\x6A Z");
}

TEST(StorePassword, FillsTheFieldWithMarkerSaltAndArgon2idHash) {
  ShortString15 field;
  field.Chars.fill('x');
  StorePassword(field, "ABC", QuickHashing());
  // The hash: printf ABC | argon2 $'\x01\x02\x03\x04\x05\x06Durorave:1' -id -t 1 -k 8 -p 1 -l 16 -r
  EXPECT_EQ(field.Length, 15);
  EXPECT_EQ(Field(field),
            std::string("\x01\x01\x02\x03\x04\x05\x06\x60\xBF\x0F\x10\xB6\xE6\xB0\xF1", 15));
  EXPECT_EQ(StoredPasswordForm(field), PasswordForm::Argon2id);
  EXPECT_TRUE(IsHashedPassword(field));
}

TEST(StorePassword, EmptyPasswordMeansNoPasswordAndLeavesNothingBehind) {
  ShortString15 field;
  StorePassword(field, "ABC", QuickHashing());
  StorePassword(field, "", QuickHashing());
  EXPECT_EQ(field.Length, 0);
  EXPECT_EQ(Field(field), std::string(15, '\0'));
  EXPECT_EQ(StoredPasswordForm(field), PasswordForm::None);
  EXPECT_FALSE(IsHashedPassword(field));
}

TEST(StorePassword, DrawsAFreshSaltEachTime) {
  ShortString15 first;
  ShortString15 second;
  PasswordHashing hashing = QuickHashing();
  hashing.MakeSalt = nullptr;
  StorePassword(first, "ABC", hashing);
  StorePassword(second, "ABC", hashing);
  EXPECT_NE(Field(first), Field(second));
  EXPECT_TRUE(PasswordMatches(first, "ABC", hashing));
  EXPECT_TRUE(PasswordMatches(second, "ABC", hashing));
}

struct FormCase {
  ShortString15 field;
  PasswordForm form;
};

class Form : public ::testing::TestWithParam<FormCase> {};

TEST_P(Form, IsToldByLengthAndMarker) {
  EXPECT_EQ(StoredPasswordForm(GetParam().field), GetParam().form);
  EXPECT_EQ(IsHashedPassword(GetParam().field), GetParam().form == PasswordForm::Argon2id);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Form,
    ::testing::Values(FormCase{RawField(0, "\x01"), PasswordForm::None},
                      FormCase{RawField(15, std::string(1, '\x01')), PasswordForm::Argon2id},
                      FormCase{RawField(15, std::string(1, '\x00')), PasswordForm::Pbkdf2},
                      // Shorter than 15 bytes, a field is an encoded password whatever it holds.
                      FormCase{RawField(14, std::string(1, '\x01')), PasswordForm::Encoded},
                      FormCase{RawField(14, std::string(1, '\x00')), PasswordForm::Encoded},
                      FormCase{RawField(15, "\x02"), PasswordForm::Encoded},
                      FormCase{RawField(15, Encode("ABCDEFGHIJKLMNO")), PasswordForm::Encoded},
                      FormCase{RawField(5, Encode("SECRE")), PasswordForm::Encoded}));

struct EntryCase {
  const char* stored;  // as registered: trimmed, upper case, at most 15 bytes
  const char* entered;
  bool matches;
};

// Stores a password in one of the forms a record may hold.
ShortString15 Stored(PasswordForm form, const std::string& password,
                     const PasswordHashing& hashing) {
  ShortString15 field;
  if (form == PasswordForm::Argon2id) StorePassword(field, password, hashing);
  if (form == PasswordForm::Pbkdf2 && !password.empty())
    StorePbkdf2Password(field, password, hashing);
  if (form == PasswordForm::Encoded) SetRawBytes(field, Encode(password));
  return field;
}

class Entry : public ::testing::TestWithParam<std::tuple<PasswordForm, EntryCase>> {};

// The same answers whichever form the record holds.
TEST_P(Entry, IsCheckedExactlyAgainstEachForm) {
  const auto& [form, c] = GetParam();
  const PasswordHashing hashing = QuickHashing();
  const ShortString15 field = Stored(form, c.stored, hashing);
  EXPECT_EQ(StoredPasswordForm(field), *c.stored ? form : PasswordForm::None);
  EXPECT_EQ(PasswordMatches(field, c.entered, hashing), c.matches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Entry,
    ::testing::Combine(
        ::testing::Values(PasswordForm::Argon2id, PasswordForm::Pbkdf2, PasswordForm::Encoded),
        ::testing::Values(EntryCase{"SECRET", "SECRET", true}, EntryCase{"SECRET", "secret", false},
                          EntryCase{"SECRET", " SECRET", false},
                          EntryCase{"SECRET", "SECRET ", false},
                          EntryCase{"SECRET", "SECRE", false}, EntryCase{"SECRET", "", false},
                          // An 18-character password was kept as its first 15.
                          EntryCase{"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", true},
                          EntryCase{"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOPQR", false},
                          EntryCase{"", "", true}, EntryCase{"", "X", false},
                          EntryCase{"", " ", false}, EntryCase{"\xB3\xAF 7", "\xB3\xAF 7", true},
                          EntryCase{"\xB3\xAF 7", "\xB3\xAE 7", false})));

// The game's own costs, pinned: a change would lock out every stored password.
TEST(PasswordMatches, TheGameArgon2idCostsCheckTheSameWay) {
  // printf ABC | argon2 $'\x01\x02\x03\x04\x05\x06Durorave:1' -id -t 2 -k 47104 -p 1 -l 16 -r
  const ShortString15 field =
      RawField(15, std::string("\x01\x01\x02\x03\x04\x05\x06\xCA\xC8\x72\xB9\x0C\xB2\x30\xB3", 15));
  const PasswordHashing game;
  EXPECT_EQ(game.Argon2Passes, 2u);
  EXPECT_EQ(game.Argon2MemoryKiB, 47104u);
  EXPECT_TRUE(PasswordMatches(field, "ABC", game));
  EXPECT_FALSE(PasswordMatches(field, "ABD", game));
}

TEST(PasswordMatches, TheGamePbkdf2IterationCountChecksTheSameWay) {
  // openssl kdf -keylen 8 -kdfopt digest:SHA256 -kdfopt pass:ABC
  //   -kdfopt hexsalt:010203040506 -kdfopt iter:300000 PBKDF2
  const ShortString15 field =
      RawField(15, std::string("\x00\x01\x02\x03\x04\x05\x06\x1C\x45\x47\x3B\x1B\xD3\xA1\x38", 15));
  const PasswordHashing game;
  EXPECT_EQ(game.Iterations, 300000);
  EXPECT_TRUE(PasswordMatches(field, "ABC", game));
  EXPECT_FALSE(PasswordMatches(field, "ABD", game));
}

}  // namespace
}  // namespace durorave
