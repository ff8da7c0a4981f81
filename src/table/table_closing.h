#pragma once

#include "table/table_context.h"

namespace durorave {

// The table closes: the player's win rate and the ranking are brought up to
// date and saved, the lobby returns and the table window is released. A
// failed save (PlatformError) is thrown once the table has closed all the same.
void CloseTable(TableContext& table);

}  // namespace durorave
