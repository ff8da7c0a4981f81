#pragma once

#include <QString>
#include <functional>
#include <string>

#include "platform/message_kind.h"

class QWidget;

namespace durorave {

// A text of the game as shown: "\r" is a line break.
QString DisplayText(const std::string& utf8);

// A modal box with a single OK button; the kind sets its title and icon.
void ShowMessageBox(QWidget* parent, MessageKind kind, const std::string& text);

// Runs one handler of the lobby or its dialogs. A platform error (record
// file, media device) ends the handler where it arose and its text is shown
// in the error box; the program goes on.
void RunLobbyHandler(QWidget* parent, const std::function<void()>& handler);

}  // namespace durorave
