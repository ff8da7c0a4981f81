#pragma once

#include <string>

#include "records/lobby_state.h"
#include "records/lobby_window.h"
#include "records/player_record.h"
#include "records/ranking.h"
#include "table/game_state.h"

namespace durorave {

// What every handler of the lobby works on.
struct LobbyContext {
  GameState& Game;
  PlayerRegistry& Registry;
  LobbyState& State;
  LobbyWindow& Window;
};

// The lobby's creation. A record-file error (PlatformError) ends it where it
// arose and reaches the caller, who shows it; the lobby opens all the same.
void FormCreate(LobbyContext& lobby);
// Disables starting and registering when a music file is missing.
void ChkFilesExist(LobbyContext& lobby);
// Row 1..9 chosen: that player becomes slot 10 and the name label.
void tableSelectCell(LobbyContext& lobby, int column, int row);
// Opens the table for the chosen player once the password rule allows it.
// A failed save (PlatformError) leaves the registry as it was.
void BtStartClick(LobbyContext& lobby);
void btNewPlayerClick(LobbyContext& lobby);
void BtEndGameClick(LobbyContext& lobby);

// Row 0's headers and column 0's titles.
void ShowRankingTitles(LobbyWindow& window);
// Columns 1 and 2 of rows 1..9, as DisplayRec gives them.
void ShowRanking(LobbyWindow& window, const Ranking& rows);
// Label1 shows the name given as Big5 bytes; Start looks for these bytes.
void SetChosenName(LobbyWindow& window, LobbyState& state, const std::string& big5);

}  // namespace durorave
