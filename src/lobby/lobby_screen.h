#pragma once

#include "lobby/lobby_display.h"
#include "lobby/lobby_state.h"
#include "lobby/lobby_window.h"
#include "lobby/start_save.h"
#include "platform/screen_size.h"
#include "records/game_file.h"
#include "records/player_record.h"
#include "records/round_keeper.h"
#include "table/game_state.h"

namespace durorave {

// What every handler of the lobby works on.
struct LobbyContext {
  GameState& Game;
  PlayerRegistry& Registry;
  LobbyState& State;
  LobbyDisplay& Display;
  LobbyWindow& Window;
  ScreenSize Screen;
  // What changes the game's files; tests stop the program midway through it.
  RecordFileWriter& Files = SystemFiles();
  // Where the Start's save runs while the table opens; the table's host
  // finishes it (LobbyTableHost).
  StartSaveRunner& StartSave = SavesAtOnce();
  // The hand database's keeper, told of each table visit; none keeps no rounds.
  RoundKeeper* Rounds = nullptr;
};

// Everything the lobby window may ask of the game. Each ends with the lobby
// rendered, also when an error ended it. Run each through RunHandler.

// The lobby window has been created. A record-file error ends it where it
// arose and reaches the caller, who shows it; the lobby opens all the same.
// A table visit found cut short (DV.VISIT) is first closed as Game, Exit
// would have closed it, saved, and, when a match was being played, told in
// an information box.
void OpenLobby(LobbyContext& lobby);
// Row 1..9 of the ranking chosen: that player becomes slot 10 and the name label.
void tableSelectCell(LobbyContext& lobby, int column, int row);
// Opens the table for the chosen player once the password rule allows it.
// What refuses the save at once (a read-only folder or file) leaves the
// registry as it was and opens no table. The save itself runs while the table
// opens (StartSave); when it fails, the table's next handler shows the error,
// and the records stay right in memory for the table's closing save.
void BtStartClick(LobbyContext& lobby);
void btNewPlayerClick(LobbyContext& lobby);
// Ends the program. Results the table could not save are saved first; when
// that fails again, the player is asked whether to quit without them.
void BtEndGameClick(LobbyContext& lobby);
// The chosen player's statistics, from the lobby: every visit is over.
void BtStatisticsClick(LobbyContext& lobby);
// A click on BtStart, btNewPlayer, BtEndGame or BtStatistics; Label1 takes none.
void ClickLobbyControl(LobbyContext& lobby, LobbyControl control);

}  // namespace durorave
