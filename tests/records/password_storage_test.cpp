#include "records/password_storage.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "records/record_file.h"
#include "records/typed_text.h"
#include "support/registry_fixture.h"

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
                      // 0x00 marked a hash form that was never released: such a field
                      // reads as the old encoding.
                      FormCase{RawField(15, std::string(1, '\x00')), PasswordForm::Encoded},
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
        ::testing::Values(PasswordForm::Argon2id, PasswordForm::Encoded),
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

// Records as the game and the first program saved them, byte for byte: each
// keeps opening with the keys that made it, read as the prompt reads them,
// at the game's own costs.
struct ReleasedCase {
  const char* what;
  std::string record;  // 52 bytes
  std::vector<std::string> right;
  std::vector<std::string> wrong;
};

void PrintTo(const ReleasedCase& c, std::ostream* os) { *os << c.what; }

class ReleasedRecord : public ::testing::TestWithParam<ReleasedCase> {};

TEST_P(ReleasedRecord, StillOpensWithItsPassword) {
  const ReleasedCase& c = GetParam();
  ASSERT_EQ(c.record.size(), sizeof(PlayerRecord));
  PlayerRegistry registry;
  ASSERT_EQ(LoadRecords(registry, reinterpret_cast<const uint8_t*>(c.record.data()), 52), 1);
  const ShortString15& field = registry.PlayerRecs[1].Password;
  const PasswordHashing game;
  for (const std::string& entry : c.right)
    EXPECT_TRUE(PasswordMatches(field, EnteredPassword(entry), game)) << entry;
  for (const std::string& entry : c.wrong)
    EXPECT_FALSE(PasswordMatches(field, EnteredPassword(entry), game)) << entry;
}

INSTANTIATE_TEST_SUITE_P(
    Records, ReleasedRecord,
    ::testing::Values(
        // durorave-sim of 9b1a774: ANN registered with the password pw123.
        ReleasedCase{"Argon2id PW123",
                     std::string("\x03"
                                 "ANN\0\0\0\0\0\0\0\0\0\0\0\0"
                                 "\0\0\0\0\x01\0\0\0\0\0\0\0\x77\x8D\x97\x6E\x12\x03"
                                 "\x0F\x01\xD4\xD7\x7C\xD8\x89\x55\x7D\xCD\x9C\x2F\x6E\x34\x39\x4A"
                                 "\0\0",
                                 52),
                     {"pw123", " Pw123 "},
                     {"pw12", "pw 123", ""}},
        // The same: 陳大文 with the password 密碼 ab.
        ReleasedCase{"Argon2id Big5",
                     std::string("\x06\xB3\xAF\xA4\x6A\xA4\xE5\0\0\0\0\0\0\0\0\0"
                                 "\0\0\0\0\x01\0\0\0\0\0\0\0\x77\x8D\x97\x6E\x12\x03"
                                 "\x0F\x01\x6B\xBC\x92\x65\x9E\x54\x90\x5B\xE5\x8F\x04\x91\x24\xD7"
                                 "\0\0",
                                 52),
                     {"密碼 ab"},
                     {"密碼AB"}},
        // The first program's XOR encoding of PW123; bytes past the length are
        // whatever it left there.
        ReleasedCase{"encoded PW123",
                     std::string("\x03"
                                 "BOB\xCC\xCC\xCC\xCC\xCC\xCC\xCC\xCC\xCC\xCC\xCC\xCC"
                                 "\x02\0\0\0\x01\0\0\0\0\0\0\0\x80\0\0\0\0\x40"
                                 "\x05\xD0\xD7\xB1\xB2\xB3\xCC\xCC\xCC\xCC\xCC\xCC\xCC\xCC\xCC\xCC"
                                 "\xCC\xCC",
                                 52),
                     {"PW123", "pw123"},
                     {"PW12", "PW1234", ""}},
        // And of 密碼.
        ReleasedCase{"encoded Big5",
                     std::string("\x03"
                                 "CAT\0\0\0\0\0\0\0\0\0\0\0\0"
                                 "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                                 "\x04\x31\xCB\x3D\xD8\0\0\0\0\0\0\0\0\0\0\0"
                                 "\0\0",
                                 52),
                     {"密碼"},
                     {"密", ""}},
        // The first program cut "abcdefghijklmn xyz" at byte 15, after the space.
        ReleasedCase{"encoded, cut after a space",
                     std::string("\x03"
                                 "DAN\0\0\0\0\0\0\0\0\0\0\0\0"
                                 "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                                 "\x0F\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xA0"
                                 "\0\0",
                                 52),
                     {"abcdefghijklmn xyz", "ABCDEFGHIJKLMN ", "ABCDEFGHIJKLMN"},
                     {"ABCDEFGHIJKLM", "ABCDEFGHIJKLMNX"}},
        // And "ABCDEFGHIJKLMN密碼" inside 密 (B1 4B), keeping its first byte.
        ReleasedCase{"encoded, cut inside a character",
                     std::string("\x03"
                                 "EVE\0\0\0\0\0\0\0\0\0\0\0\0"
                                 "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                                 "\x0F\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\x31"
                                 "\0\0",
                                 52),
                     {"abcdefghijklmn密碼", "ABCDEFGHIJKLMN"},
                     {"ABCDEFGHIJKLM", "ABCDEFGHIJKLMN1"}}));

}  // namespace
}  // namespace durorave
