#pragma once

#include <string>

#include "platform/message_kind.h"

namespace durorave {

enum class LobbyControl { BtStart, btNewPlayer, BtEndGame, Label1 };

// Everything the registry's logic asks of the lobby window (the main window)
// and of the application around it. Texts are UTF-8.
class LobbyWindow {
 public:
  virtual ~LobbyWindow() = default;

  // Grid cell text; row 0 holds the headers, column 0 the titles.
  virtual void SetCell(int column, int row, const std::string& text) = 0;
  // The name label Label1: the chosen player's display name.
  virtual std::string ChosenNameText() const = 0;
  virtual void SetChosenNameText(const std::string& text) = 0;
  virtual void SetEnabled(LobbyControl control, bool enabled) = 0;
  virtual void Move(LobbyControl control, int left, int top) = 0;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  // A modal box with a single OK button.
  virtual void ShowMessage(MessageKind kind, const std::string& text) = 0;

  // Modal dialogs of the lobby; each returns when its dialog has closed.
  virtual void RunRegistrationDialog() = 0;
  virtual void RunPasswordPrompt() = 0;

  // Creates the table window, whose creation starts the first match.
  virtual void CreateTableWindow() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Ends the program.
  virtual void Close() = 0;
};

}  // namespace durorave
