#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "table/table_context.h"

class QTimer;

namespace durorave {

// Stands in for the card table until its window joins the program: starts
// the match through the table's logic, plays the music, and offers only the
// forfeit ("E&xit"), which counts the loss, saves the ranking and shows the
// lobby again as the table does.
class TablePlaceholder : public QWidget {
 public:
  TablePlaceholder(GameState& game, PlayerRegistry& registry, LobbyWindow& lobby,
                   MediaPlayer& player, Clock& clock);
  ~TablePlaceholder() override;

  // The table's creation: shows the window and starts the first match.
  void Start();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  class Window;

  void Exit();
  // The music's tick never runs inside another handler, a question box open.
  void Handle(const std::function<void()>& handler);

  std::unique_ptr<Window> window_;
  std::unique_ptr<TableContext> table_;
  MediaPlayer& player_;
  QTimer* timer_;
  bool released_ = false;
  bool handling_ = false;
};

}  // namespace durorave
