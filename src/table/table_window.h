#pragma once

#include <string>

#include "core/card.h"
#include "platform/message_kind.h"
#include "records/ranking.h"
#include "table/table_controls.h"

namespace durorave {

// Everything the game's logic asks of the card-table window. The Qt table
// implements it over real controls; tests and durorave-sim record the calls.
class TableWindow {
 public:
  virtual ~TableWindow() = default;

  virtual void SetVisible(Control control, bool visible) = 0;
  virtual bool IsVisible(Control control) const = 0;
  // Caption of a label or button, or the text of the stake box.
  virtual void SetText(Control control, const std::string& text) = 0;
  virtual std::string Text(Control control) const = 0;

  // Cards by table position 1..10.
  virtual void SetCardFaceUp(int position, bool faceUp) = 0;
  virtual bool IsCardFaceUp(int position) const = 0;
  // The card a position shows when face up.
  virtual void SetCard(int position, Card card) = 0;

  virtual void SetMenuEnabled(MenuItem item, bool enabled) = 0;
  virtual void SetMenuChecked(MenuItem item, bool checked) = 0;
  virtual bool IsMenuChecked(MenuItem item) const = 0;
  virtual void SetMenuCaption(MenuItem item, const std::string& caption) = 0;
  virtual std::string MenuCaption(MenuItem item) const = 0;

  // Lets the window paint what has changed, then holds the game for ms
  // milliseconds. Input that arrives meanwhile is dropped.
  virtual void RepaintAndPause(int ms) = 0;
  // A modal Yes/No box; true means Yes.
  virtual bool Ask(MessageKind kind, const std::string& text) = 0;

  virtual bool ScreenIs640Wide() const = 0;
  virtual void SetMaximized(bool maximized) = 0;
  virtual void MinimizeApplication() = 0;
  virtual void ShowHelpContents() = 0;
  virtual void ShowAboutBox() = 0;
  // The modal record view showing these nine rows.
  virtual void ShowRecordView(const Ranking& rows) = 0;
  // Releases and closes the table window once the handler that asked returns.
  virtual void ReleaseTable() = 0;
};

}  // namespace durorave
