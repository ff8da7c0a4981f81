#pragma once

#include "records/lobby_window.h"
#include "records/ranking.h"
#include "table/table_context.h"

namespace durorave {

// Writes the names and results of the nine ranking rows into columns 1 and 2
// of the lobby grid.
void ShowRankingInLobby(LobbyWindow& lobby, const Ranking& rows);

// The table closes: the player's win rate and the ranking are brought up to
// date and saved, the lobby returns and the table window is released.
void CloseTable(TableContext& table);

}  // namespace durorave
