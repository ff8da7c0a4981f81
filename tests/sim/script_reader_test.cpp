/*
 * Tests how script lines split into verb, control name and typed text, and how ScriptReader skips
 * blank and "#" lines. It also checks that an answer line is returned only when one is asked for.
 */
#include "sim/script_reader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace durorave {
namespace {

struct SplitCase {
  const char* line;
  const char* verb;
  const char* name;
  const char* text;
};

class SplitActionCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitActionCases, SplitsVerbNameAndTypedText) {
  const ActionWords words = SplitAction(GetParam().line);
  EXPECT_EQ(words.verb, GetParam().verb);
  EXPECT_EQ(words.name, GetParam().name);
  EXPECT_EQ(words.text, GetParam().text);
}

// Leading spaces and runs of spaces before the name are skipped. After the name, only one
// separating space is dropped, so "type EdName  Ann  " keeps " Ann  ".
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitActionCases,
    ::testing::Values(SplitCase{"click BtRunGame", "click", "BtRunGame", ""},
                      SplitCase{"  click   BtRunGame", "click", "BtRunGame", ""},
                      SplitCase{"type EdFollowAmount 100", "type", "EdFollowAmount", "100"},
                      SplitCase{"type EdFollowAmount", "type", "EdFollowAmount", ""},
                      SplitCase{"type EdFollowAmount ", "type", "EdFollowAmount", ""},
                      SplitCase{"type EdName  Ann  ", "type", "EdName", " Ann  "},
                      SplitCase{"tick", "tick", "", ""},
                      SplitCase{"answer  yes", "answer", "yes", ""}));

TEST(ScriptReader, SkipsBlankAndCommentLinesAndTakesOnlyAnswers) {
  std::istringstream in(
      "# a story\n\nclick BtStart\r\n   # indented comment\nanswer yes\n\nclick BtOk\n");
  ScriptReader script(in);
  EXPECT_EQ(script.Next(), "click BtStart");
  EXPECT_EQ(script.TakeAnswer(), "yes");
  EXPECT_EQ(script.TakeAnswer(), std::nullopt);  // the next line is no answer and stays
  EXPECT_EQ(script.Next(), "click BtOk");
  EXPECT_EQ(script.Next(), std::nullopt);
}

}  // namespace
}  // namespace durorave
