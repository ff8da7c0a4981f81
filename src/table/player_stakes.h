#pragma once

#include <string>

#include "table/table_context.h"

namespace durorave {

// Plays the typed stake by BetState (1 raise, 3 bet, 4 raise again) and has
// the computer answer.
void PlayerRaises(TableContext& table);
// Reads the stake; true when it stands and the caller goes on. A stake that
// reaches either bankroll becomes staking everything, asked first.
bool CheckStake(TableContext& table, const std::string& text);

}  // namespace durorave
