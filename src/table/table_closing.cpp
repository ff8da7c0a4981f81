#include "table/table_closing.h"

#include "records/lobby.h"
#include "records/player_registry.h"
#include "records/record_file.h"

namespace durorave {

void CloseTable(TableContext& table) {
  table.Game.MatchNumber = 0;
  CalWinRate(table.Registry);
  SortRec(table.Registry);
  WriteRec(table.Registry);
  ShowRanking(table.Lobby, DisplayRec(table.Registry));
  table.Lobby.Show();
  table.Window.ReleaseTable();
}

}  // namespace durorave
