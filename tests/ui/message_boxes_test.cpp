#include "ui/message_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <memory>

namespace durorave {
namespace {

struct KindCase {
  MessageKind kind;
  const char* title;
  QMessageBox::Icon icon;
};

TEST(MessageBoxes, EachKindHasItsTitleAndIconAndBreaksLinesAtCarriageReturns) {
  const KindCase cases[] = {
      {MessageKind::Warning, "Warning", QMessageBox::Warning},
      {MessageKind::Confirmation, "Confirm", QMessageBox::Question},
      {MessageKind::Information, "Information", QMessageBox::Information},
      {MessageKind::Error, "Error", QMessageBox::Critical},
  };
  for (const KindCase& c : cases) {
    std::unique_ptr<QMessageBox> box(
        MakeMessageBox(nullptr, c.kind, "Name is empty\r\r請選定名字 <b>x</b>"));
    EXPECT_EQ(box->windowTitle().toStdString(), c.title);
    EXPECT_EQ(box->icon(), c.icon) << c.title;
    // Shown as written: line breaks, and no markup taken from a player's name.
    EXPECT_EQ(box->text().toStdString(), "Name is empty\n\n請選定名字 <b>x</b>");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
  }
}

// A short text leaves a box narrow; its title must still fit the title bar,
// which a window manager draws in a bold face beside an icon and buttons
// (under openbox "Information" was cut to "Info…ion").
TEST(MessageBoxes, AreWideEnoughForTheirTitlesBesideTheTitleBarsButtons) {
  for (MessageKind kind : {MessageKind::Warning, MessageKind::Confirmation,
                           MessageKind::Information, MessageKind::Error}) {
    std::unique_ptr<QMessageBox> box(MakeMessageBox(nullptr, kind, "密碼錯誤！"));
    box->setStandardButtons(QMessageBox::Ok);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int title = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle());
    SCOPED_TRACE(box->windowTitle().toStdString());
    // Qt's own allowance is the title and 50 pixels; the box gives room for
    // an icon and three buttons too.
    EXPECT_GE(box->width(), title + kTitleBarButtonsRoom);
    EXPECT_GE(box->width(), BoxMinimumWidth(box->windowTitle()));
    // The text is shown whole.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
  }
}

}  // namespace
}  // namespace durorave
