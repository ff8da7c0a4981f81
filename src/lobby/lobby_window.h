#pragma once

#include <string>

#include "core/shown_text.h"
#include "lobby/lobby_display.h"
#include "platform/message_kind.h"
#include "records/player_statistics.h"

namespace durorave {

// Everything the registry's logic asks of the lobby window (the main window)
// and of the application around it. It only ever tells: the window keeps
// nothing the game reads back. Texts are UTF-8.
class LobbyWindow {
 public:
  virtual ~LobbyWindow() = default;

  // Draws the lobby as the display describes it; the logic calls it at the
  // end of every handler and whenever the lobby comes back.
  virtual void Render(const LobbyDisplay& display) = 0;
  // A modal box with a single OK button.
  virtual void ShowMessage(MessageKind kind, const ShownText& text) = 0;
  // A modal box with Yes and No; true means Yes.
  virtual bool Ask(MessageKind kind, const ShownText& text) = 0;

  // Modal dialogs of the lobby; each returns when its dialog has closed.
  virtual void RunRegistrationDialog() = 0;
  virtual void RunPasswordPrompt() = 0;

  // Shows a player's statistics in a window of its own, not modal.
  virtual void ShowStatistics(const StatisticsRequest& request) = 0;

  // Creates the table window, whose creation starts the first match.
  virtual void CreateTableWindow() = 0;
  // Ends the program.
  virtual void Close() = 0;
};

}  // namespace durorave
