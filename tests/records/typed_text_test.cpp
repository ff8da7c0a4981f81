#include "records/typed_text.h"

#include <gtest/gtest.h>

#include "records/big5_text.h"

namespace durorave {
namespace {

struct TextCase {
  std::string in;
  std::string out;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << '"' << c.in << "\" -> \"" << c.out << '"';
}

class TrimSpacesCase : public ::testing::TestWithParam<TextCase> {};

TEST_P(TrimSpacesCase, RemovesOnlySpacesAtEitherEnd) {
  EXPECT_EQ(TrimSpaces(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrimSpacesCase,
                         ::testing::Values(TextCase{"  Ann  ", "Ann"}, TextCase{"Ann", "Ann"},
                                           TextCase{"   ", ""}, TextCase{"", ""},
                                           TextCase{" A  B ", "A  B"},
                                           TextCase{"\tAnn\t", "\tAnn\t"},
                                           TextCase{" 陳大文 ", "陳大文"}));

class TypedNameCase : public ::testing::TestWithParam<TextCase> {};

TEST_P(TypedNameCase, RefusesWhatHasNoBig5CodeOrDoesNotFit) {
  const std::string typed = TypedName(GetParam().in);
  EXPECT_EQ(typed, GetParam().out);
  EXPECT_LE(Utf8ToBig5(typed).value().size(), 15u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedNameCase,
    ::testing::Values(TextCase{"Ann", "Ann"}, TextCase{"  Ann  ", "  Ann  "},
                      TextCase{"陳大文", "陳大文"},
                      // Fifteen bytes fill the box; later characters are refused.
                      TextCase{"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNO"},
                      // Seven Chinese characters take 14 bytes; the eighth would split at 15,
                      // so it is refused whole and the single-byte "X" still fits.
                      TextCase{"一二三四五六七八X", "一二三四五六七X"},
                      // No Big5-HKSCS code: an emoji, Hangul, a malformed UTF-8 byte.
                      TextCase{"A😀B", "AB"}, TextCase{"가A", "A"},
                      TextCase{"A\xFF"
                               "B",
                               "AB"},
                      // The Hong Kong supplementary character has one (FA60).
                      TextCase{"\U0002037E", "\U0002037E"},
                      TextCase{"A\x01"
                               "B\tC\x7F",
                               "ABC"},
                      // HKSCS writes Ê with a macron as one two-byte code.
                      TextCase{"\u00CA\u0304", "\u00CA\u0304"}));

TEST(TypedName, TypingGoesOnFromTheCurrentText) {
  EXPECT_EQ(TypedName("DEF", "ABCDEFGHIJKLM"), "ABCDEFGHIJKLMDE");
}

class TypedPasswordCase : public ::testing::TestWithParam<TextCase> {};

TEST_P(TypedPasswordCase, UpperCasesLettersWithinFifteenBytesAfterLeadingSpaces) {
  EXPECT_EQ(TypedPassword(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedPasswordCase,
    ::testing::Values(TextCase{"secret", "SECRET"}, TextCase{"MiXed 12!", "MIXED 12!"},
                      // No more than a record stores.
                      TextCase{"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNO"},
                      // Leading spaces are trimmed off before storing: they do not count.
                      TextCase{"   abcdefghijklmnopq", "   ABCDEFGHIJKLMNO"},
                      // 密 would end at byte 16: refused whole, and 碼 after it.
                      TextCase{"abcdefghijklmn密碼", "ABCDEFGHIJKLMN"},
                      TextCase{"abcdefghijklm密碼", "ABCDEFGHIJKLM密"},
                      TextCase{"abcdefghijklmn x", "ABCDEFGHIJKLMN "},
                      TextCase{"密碼abc", "密碼ABC"}, TextCase{"a😀b", "AB"},
                      TextCase{"a\rb", "AB"}));

class PasswordKeyCase : public ::testing::TestWithParam<TextCase> {};

TEST_P(PasswordKeyCase, IsTrimmedUpperCaseAndCutToFifteenBytes) {
  EXPECT_EQ(PasswordKey(GetParam().in), GetParam().out);
}

// Big5 bytes in and out: 密 is B1 4B, 大 is A4 6A (its second byte the code of "j").
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordKeyCase,
    ::testing::Values(TextCase{"PW123", "PW123"}, TextCase{"pw123", "PW123"},
                      TextCase{"  PW 1  ", "PW 1"}, TextCase{"", ""}, TextCase{"   ", ""},
                      TextCase{"\tPW", "\tPW"}, TextCase{"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNO"},
                      // A cut that ends on a space loses the space too.
                      TextCase{"ABCDEFGHIJKLMN XYZ", "ABCDEFGHIJKLMN"},
                      // A character across byte 15 goes whole, also half of one.
                      TextCase{"ABCDEFGHIJKLMN\xB1\x4B", "ABCDEFGHIJKLMN"},
                      TextCase{"ABCDEFGHIJKLMN\xB1", "ABCDEFGHIJKLMN"},
                      TextCase{"ABCDEFGHIJKLM\xB1\x4B", "ABCDEFGHIJKLM\xB1\x4B"},
                      // Only single-byte letters change case.
                      TextCase{"\xA4\x6Aj", "\xA4\x6AJ"}));

class EnteredPasswordCase : public ::testing::TestWithParam<TextCase> {};

TEST_P(EnteredPasswordCase, IsTheEntryAsTheFieldTakesItThenItsKey) {
  EXPECT_EQ(EnteredPassword(GetParam().in), Utf8ToBig5(GetParam().out).value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnteredPasswordCase,
    ::testing::Values(TextCase{"pw123", "PW123"}, TextCase{" Pw123  ", "PW123"}, TextCase{"", ""},
                      TextCase{"   ", ""}, TextCase{"abcdefghijklmnopqrst", "ABCDEFGHIJKLMNO"},
                      TextCase{"   abcdefghijklmnopq", "ABCDEFGHIJKLMNO"},
                      TextCase{"abcdefghijklmn密", "ABCDEFGHIJKLMN"},
                      // The field goes on typing after a character that does not fit.
                      TextCase{"abcdefghijklmn密x", "ABCDEFGHIJKLMNX"},
                      TextCase{"abcdefghijklmn xyz", "ABCDEFGHIJKLMN"},
                      TextCase{"密碼 ab", "密碼 AB"}, TextCase{"pw😀", "PW"}));

struct CutCase {
  std::string big5;
  size_t limit;
  std::string kept;
};

class CutBig5Case : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutBig5Case, NeverSplitsACharacter) {
  EXPECT_EQ(CutBig5(GetParam().big5, GetParam().limit), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutBig5Case,
    ::testing::Values(CutCase{"ABCDEFGHIJKLMNOPQR", 15, "ABCDEFGHIJKLMNO"},
                      CutCase{"ABC", 15, "ABC"},
                      // A two-byte character across byte 15 goes whole.
                      CutCase{"ABCDEFGHIJKLMN\xB3\xAF", 15, "ABCDEFGHIJKLMN"},
                      CutCase{"\xB3\xAF\xA4\x6A\xA4\xE5", 5, "\xB3\xAF\xA4\x6A"},
                      CutCase{"\xB3\xAF\xA4\x6A\xA4\xE5", 6, "\xB3\xAF\xA4\x6A\xA4\xE5"},
                      // A lone lead byte at the end is dropped at any limit it would cross.
                      CutCase{"AB\xA4", 15, "AB\xA4"}, CutCase{"AB\xA4", 3, "AB"}));

TEST(Big5Text, DecodesWhatItEncodes) {
  const std::string text = "陳大文 Ann \U0002037E";
  const std::optional<std::string> big5 = Utf8ToBig5(text);
  ASSERT_TRUE(big5);
  EXPECT_EQ(big5->substr(0, 6), "\xB3\xAF\xA4\x6A\xA4\xE5");
  EXPECT_EQ(big5->substr(big5->size() - 2), "\xFA\x60");
  EXPECT_EQ(Big5ToUtf8(*big5), text);
  EXPECT_FALSE(Utf8ToBig5("😀"));
}

TEST(Big5Text, ShowsBytesThatAreNoBig5AsReplacementCharacters) {
  EXPECT_EQ(Big5ToUtf8("A\xFF"
                       "B"),
            "A\uFFFD"
            "B");
  EXPECT_EQ(Big5ToUtf8("AB\xA4"), "AB\uFFFD");
  EXPECT_EQ(Big5ToUtf8("\xB3\xAF\xFF\xFF"), "陳\uFFFD\uFFFD");
}

}  // namespace
}  // namespace durorave
