#include "ui/message_boxes.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace durorave
