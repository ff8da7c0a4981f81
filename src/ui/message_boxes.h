#pragma once

#include <QMessageBox>
#include <QString>
#include <string>

#include "platform/message_kind.h"

class QWidget;

namespace durorave {

// The game's texts break lines with a carriage return; Qt wants a line feed.
QString DisplayText(const std::string& text);
QString DisplayText(QString text);

// Title and icon that a box of each kind carries.
QString BoxTitle(MessageKind kind);
QMessageBox::Icon BoxIcon(MessageKind kind);

// Room a title bar takes besides its title: the window's icon and its
// buttons, as window managers draw them.
inline constexpr int kTitleBarButtonsRoom = 140;
// The narrowest a box may be so that its title shows whole in the title bar.
int BoxMinimumWidth(const QString& title);

// A box of that kind with the text, at least as wide as its title needs;
// the caller adds the buttons.
QMessageBox* MakeMessageBox(QWidget* parent, MessageKind kind, const std::string& text);

// A modal box with Yes and No; true means Yes. Escape or closing the box
// answers No; Enter answers No to a warning, Yes to any other question.
bool AskYesNo(QWidget* parent, MessageKind kind, const std::string& text);
// A modal box with a single OK button.
void ShowMessageBox(QWidget* parent, MessageKind kind, const std::string& text);

}  // namespace durorave
