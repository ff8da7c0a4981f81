#pragma once

#include <vector>

#include "records/hand_store.h"

namespace durorave {

// `count` rounds of one player, "BENCH", as play leaves them: dealt from the
// game's own deck, one to four streets with a bet and a follow each, results
// of every kind; matches of ten rounds, the last a bankruptcy, visits of
// five matches. The same every run.
std::vector<StoredRound> MadeUpRounds(int count);

}  // namespace durorave
