#pragma once

#include "core/shown_text.h"
#include "platform/message_kind.h"
#include "records/player_statistics.h"
#include "records/ranking.h"
#include "table/hand_history.h"
#include "table/table_display.h"

namespace durorave {

// Everything the game's logic asks of the card-table window. It only ever
// tells the window what to do: the window keeps nothing the game reads back.
// The Qt table implements it over real controls; tests and durorave-sim
// record the calls.
class TableWindow {
 public:
  virtual ~TableWindow() = default;

  // Draws the table as the display describes it. The logic calls it at the
  // end of every handler and before every pause and question.
  virtual void Render(const TableDisplay& display) = 0;
  // Holds the game for ms milliseconds once what was rendered is painted.
  // Input that arrives meanwhile is dropped.
  virtual void Pause(int ms) = 0;
  // A modal Yes/No box; true means Yes.
  virtual bool Ask(MessageKind kind, const ShownText& text) = 0;
  // A modal box with a single OK button.
  virtual void ShowMessage(MessageKind kind, const ShownText& text) = 0;

  virtual void SetMaximized(bool maximized) = 0;
  virtual void MinimizeApplication() = 0;
  virtual void ShowHelpContents() = 0;
  virtual void ShowAboutBox() = 0;
  // The modal record view showing these nine rows.
  virtual void ShowRecordView(const Ranking& rows) = 0;
  // Shows the rounds played at this table in a window of its own, beside
  // the table and not modal. The history lives as long as the table window;
  // what the window lists follows it at every Render.
  virtual void ShowHandHistory(const HandHistory& history) = 0;
  // Keeps Options → Show Chances for the next start, as the language is kept.
  virtual void KeepShowChances(bool on) = 0;
  // Shows the player's statistics in a window of its own, not modal.
  virtual void ShowStatistics(const StatisticsRequest& request) = 0;
  // Tells the player once about the keeping of rounds in the hand database
  // (not kept, or a damaged database put aside); play goes on.
  virtual void ShowHandDatabaseNotice(const ShownText& text) = 0;
  // Releases and closes the table window once the handler that asked returns.
  virtual void ReleaseTable() = 0;
};

}  // namespace durorave
