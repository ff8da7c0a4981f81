#pragma once

#include "table/table_context.h"

namespace durorave {

// The round last decided goes to the hand database through the host, again
// whenever it changes (its hole card seen after a fold); a round still in
// play is not handed over. Then whatever the player is to be told about the
// keeping is told, once each.
void KeepDecidedRound(TableContext& table);

}  // namespace durorave
