#include "table/table_closing.h"

#include <exception>

#include "platform/platform_error.h"
#include "records/player_registry.h"
#include "records/record_file.h"

namespace durorave {

void CloseTable(TableContext& table) {
  table.Game.MatchNumber = 0;
  CalWinRate(table.Registry);
  SortRec(table.Registry);
  // The current player has been sorted out of slot 10 by now, so the table
  // must close even when the save fails: left open, another exit would count
  // a loss on whoever is in slot 10. The records stay right in memory and go
  // out with the next save, the lobby's Start or End Game.
  std::exception_ptr failedSave;
  try {
    WriteRec(table.Registry, table.Files);
  } catch (const PlatformError&) {
    failedSave = std::current_exception();
  }
  table.Host.TableClosed(DisplayRec(table.Registry), !failedSave);
  table.Window.ReleaseTable();
  if (failedSave) std::rethrow_exception(failedSave);
}

}  // namespace durorave
