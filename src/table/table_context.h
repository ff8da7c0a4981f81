#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/media_player.h"
#include "platform/screen_size.h"
#include "records/game_file.h"
#include "records/player_record.h"
#include "table/chance_finder.h"
#include "table/game_state.h"
#include "table/hand_history.h"
#include "table/table_display.h"
#include "table/table_host.h"
#include "table/table_window.h"

namespace durorave {

// What every handler of the card table works on: the game, what the table
// shows, the rounds played at it, the registry (the current player is slot
// 10), the table window and its host, the media player, the clock and the
// screen the table opens on. The display and the history belong to one table
// visit; the game and the registry outlive it.
struct TableContext {
  GameState& Game;
  TableDisplay& Display;
  HandHistory& History;
  PlayerRegistry& Registry;
  TableWindow& Window;
  TableHost& Host;
  MediaPlayer& Player;
  Clock& Time;
  ScreenSize Screen;
  // What changes the game's files; tests stop the program midway through it.
  RecordFileWriter& Files = SystemFiles();
  // Finds the player's chance beside the window's thread; without one (the
  // driver, the tests) it is found at once.
  ChanceFinder* Chances = nullptr;
};

// The player sees the table as it now stands, then the game holds for ms.
inline void RepaintAndPause(TableContext& table, int ms) {
  table.Window.Render(table.Display);
  table.Window.Pause(ms);
}

// A Yes/No question over the table as it now stands; true means Yes.
inline bool Ask(TableContext& table, MessageKind kind, const ShownText& text) {
  table.Window.Render(table.Display);
  return table.Window.Ask(kind, text);
}

// A box with an OK button over the table as it now stands.
inline void Tell(TableContext& table, MessageKind kind, const ShownText& text) {
  table.Window.Render(table.Display);
  table.Window.ShowMessage(kind, text);
}

}  // namespace durorave
