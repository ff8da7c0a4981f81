#include "table/table_closing.h"

#include "records/player_registry.h"
#include "records/record_file.h"

namespace durorave {

void ShowRankingInLobby(LobbyWindow& lobby, const Ranking& rows) {
  for (int r = 1; r <= 9; ++r) {
    lobby.SetCell(1, r, rows[r - 1].Name);
    lobby.SetCell(2, r, rows[r - 1].Results);
  }
}

void CloseTable(TableContext& table) {
  table.Game.MatchNumber = 0;
  CalWinRate(table.Registry);
  SortRec(table.Registry);
  WriteRec(table.Registry);
  ShowRankingInLobby(table.Lobby, DisplayRec(table.Registry));
  table.Lobby.Show();
  table.Window.ReleaseTable();
}

}  // namespace durorave
