// What the edit boxes of the registration dialog and the password prompt
// take as typed, key by key.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "lobby_dialogs.h"
#include "lobby_typing.h"

namespace durorave {
namespace {

struct Dialogs : LobbyDialogs {
  QLineEdit* Edit(const char* name) {
    QWidget* owner = std::string(name) == "Edit1" ? static_cast<QWidget*>(&prompt) : &registration;
    return owner->findChild<QLineEdit*>(QString::fromLatin1(name));
  }
};

struct TypingCase {
  const char* edit;
  const char* typed;
  const char* shown;
};

void PrintTo(const TypingCase& c, std::ostream* os) {
  *os << c.edit << " typed \"" << c.typed << "\"";
}

class TypedField : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TypedField, TakesWhatItsRuleAccepts) {
  const TypingCase& c = GetParam();
  Dialogs dialogs;
  QLineEdit* edit = dialogs.Edit(c.edit);
  ASSERT_NE(edit, nullptr);
  TypeCharacters(edit, QString::fromUtf8(c.typed));
  EXPECT_EQ(edit->text().toStdString(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedField,
    ::testing::Values(
        TypingCase{"EdName", "Ann", "Ann"}, TypingCase{"EdName", "ann lee", "ann lee"},
        // No Big5-HKSCS code: refused, and typing goes on.
        TypingCase{"EdName", "A😀B", "AB"}, TypingCase{"EdName", "陳😀大文", "陳大文"},
        // 15 bytes: fifteen letters, or seven Chinese characters and a letter.
        TypingCase{"EdName", "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNO"},
        TypingCase{"EdName", "陳大文陳大文陳大文", "陳大文陳大文陳"},
        TypingCase{"EdName", "陳大文陳大文陳大x", "陳大文陳大文陳x"},
        // The Hong Kong character has a code (FA60).
        TypingCase{"EdName", "李\U0002037E仔", "李\U0002037E仔"},
        // Upper case as typed, at most the 15 bytes a record stores, not counting
        // the leading spaces that are trimmed off.
        TypingCase{"EdPassword", "abc", "ABC"}, TypingCase{"EdPassword", "aB1 x", "AB1 X"},
        TypingCase{"EdPassword", "abcdefghijklmnopqrstuvw", "ABCDEFGHIJKLMNO"},
        TypingCase{"EdPassword", "  abcdefghijklmnopq", "  ABCDEFGHIJKLMNO"},
        TypingCase{"EdPassword", "abcdefghijklmn密碼", "ABCDEFGHIJKLMN"},
        TypingCase{"EdPassword", "密碼x😀", "密碼X"},
        // The prompt takes everything exactly.
        TypingCase{"Edit1", "abc", "abc"}, TypingCase{"Edit1", " Ab ", " Ab "},
        TypingCase{"Edit1", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz"}));

TEST(TypedFieldInside, AnInsertionThatDoesNotFitIsRefusedWhole) {
  Dialogs dialogs;
  QLineEdit* name = dialogs.Edit("EdName");
  QTest::keyClicks(name, "ABCDEFGHIJKLMNO");
  name->setCursorPosition(3);
  QTest::keyClicks(name, "x");
  EXPECT_EQ(name->text(), "ABCDEFGHIJKLMNO");
  QTest::keyClick(name, Qt::Key_Backspace);
  QTest::keyClicks(name, "x");
  EXPECT_EQ(name->text(), "ABxDEFGHIJKLMNO");
}

TEST(TypedFieldInside, LettersTypedInsideThePasswordBecomeUpperCase) {
  Dialogs dialogs;
  QLineEdit* password = dialogs.Edit("EdPassword");
  QTest::keyClicks(password, "ac");
  password->setCursorPosition(1);
  QTest::keyClicks(password, "b");
  EXPECT_EQ(password->text(), "ABC");
}

TEST(TypedFieldMasks, PasswordsAreMaskedAndTheNameIsNot) {
  Dialogs dialogs;
  EXPECT_EQ(dialogs.Edit("EdName")->echoMode(), QLineEdit::Normal);
  for (const char* name : {"EdPassword", "Edit1"}) {
    QLineEdit* edit = dialogs.Edit(name);
    QTest::keyClicks(edit, "ab");
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password) << name;
    EXPECT_EQ(edit->displayText(), "**") << name;
  }
}

}  // namespace
}  // namespace durorave
