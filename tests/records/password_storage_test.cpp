#include "records/password_storage.h"

#include <gtest/gtest.h>

#include "records/registry_fixture.h"

namespace durorave {
namespace {

std::string Field(const ShortString15& field) { return std::string(field.Chars.data(), 15); }

TEST(Encode, FlipsTheTopBitOfEveryByte) {
  EXPECT_EQ(Encode("ABC"), "\xC1\xC2\xC3");
  EXPECT_EQ(Encode("\xC1\xC2\xC3"), "ABC");
  EXPECT_EQ(Encode(""), "");
  EXPECT_EQ(Encode(Encode("\xA4\x6A Z")), "\xA4\x6A Z");
}

TEST(StorePassword, FillsTheFieldWithMarkerSaltAndHash) {
  ShortString15 field;
  field.Chars.fill('x');
  StorePassword(field, "ABC", QuickHashing());
  // The hash: openssl kdf -keylen 8 -kdfopt digest:SHA256 -kdfopt pass:ABC
  //   -kdfopt hexsalt:010203040506 -kdfopt iter:1000 PBKDF2
  EXPECT_EQ(field.Length, 15);
  EXPECT_EQ(Field(field),
            std::string("\x00\x01\x02\x03\x04\x05\x06\x6D\xF4\x7E\x54\x7E\x92\xC5\x20", 15));
  EXPECT_TRUE(IsHashedPassword(field));
}

TEST(StorePassword, EmptyPasswordMeansNoPasswordAndLeavesNothingBehind) {
  ShortString15 field;
  StorePassword(field, "ABC", QuickHashing());
  StorePassword(field, "", QuickHashing());
  EXPECT_EQ(field.Length, 0);
  EXPECT_EQ(Field(field), std::string(15, '\0'));
  EXPECT_FALSE(IsHashedPassword(field));
}

TEST(StorePassword, DrawsAFreshSaltEachTime) {
  ShortString15 first;
  ShortString15 second;
  const PasswordHashing hashing{1000, {}};
  StorePassword(first, "ABC", hashing);
  StorePassword(second, "ABC", hashing);
  EXPECT_NE(Field(first), Field(second));
  EXPECT_TRUE(PasswordMatches(first, "ABC", hashing));
  EXPECT_TRUE(PasswordMatches(second, "ABC", hashing));
}

struct EntryCase {
  const char* stored;  // as registered: trimmed, upper case, at most 15 bytes
  const char* entered;
  bool matches;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << '"' << c.stored << "\" / \"" << c.entered << '"';
}

class Entry : public ::testing::TestWithParam<EntryCase> {};

// The same answers whether the record holds the hash or the old encoded form.
TEST_P(Entry, IsCheckedExactlyAgainstEitherForm) {
  const PasswordHashing hashing = QuickHashing();
  ShortString15 hashed;
  StorePassword(hashed, GetParam().stored, hashing);
  ShortString15 encoded;
  SetRawBytes(encoded, Encode(GetParam().stored));
  EXPECT_EQ(PasswordMatches(hashed, GetParam().entered, hashing), GetParam().matches);
  EXPECT_EQ(PasswordMatches(encoded, GetParam().entered, hashing), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Entry,
    ::testing::Values(EntryCase{"SECRET", "SECRET", true}, EntryCase{"SECRET", "secret", false},
                      EntryCase{"SECRET", " SECRET", false}, EntryCase{"SECRET", "SECRET ", false},
                      EntryCase{"SECRET", "SECRE", false}, EntryCase{"SECRET", "", false},
                      // An 18-character password was kept as its first 15.
                      EntryCase{"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", true},
                      EntryCase{"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOPQR", false},
                      EntryCase{"", "", true}, EntryCase{"", "X", false}, EntryCase{"", " ", false},
                      EntryCase{"\xB3\xAF 7", "\xB3\xAF 7", true},
                      EntryCase{"\xB3\xAF 7", "\xB3\xAE 7", false}));

TEST(PasswordMatches, TheGameIterationCountChecksTheSameWay) {
  // openssl kdf -keylen 8 -kdfopt digest:SHA256 -kdfopt pass:ABC
  //   -kdfopt hexsalt:010203040506 -kdfopt iter:300000 PBKDF2
  ShortString15 field;
  field.Length = 15;
  const std::string bytes("\x00\x01\x02\x03\x04\x05\x06\x1C\x45\x47\x3B\x1B\xD3\xA1\x38", 15);
  std::copy(bytes.begin(), bytes.end(), field.Chars.begin());
  const PasswordHashing game;
  EXPECT_EQ(game.Iterations, 300000);
  EXPECT_TRUE(PasswordMatches(field, "ABC", game));
  EXPECT_FALSE(PasswordMatches(field, "ABD", game));
}

}  // namespace
}  // namespace durorave
