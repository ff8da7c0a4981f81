#pragma once

#include <vector>

#include "records/hand_store.h"
#include "records/round_record.h"

namespace durorave::bench {

// Rounds as the table records them, from whole matches at three stakes
// played through the logic. The same every run.
const std::vector<HistoryRound>& PlayedRounds();

// `count` of those rounds as stored for one player, "BENCH": each match as
// it was played, visits of five matches.
std::vector<StoredRound> PlayedStoredRounds(int count);

}  // namespace durorave::bench
