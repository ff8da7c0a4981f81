#pragma once

#include <string>
#include <vector>

#include "records/password_storage.h"
#include "records/player_record.h"

namespace durorave {

// Fills a slot as a finished table visit leaves it: name (Big5 bytes),
// results, and the stored rate.
void SetPlayer(PlayerRegistry& registry, int slot, const std::string& name, int32_t win,
               int32_t loss, long double rate);
// Sets a field's bytes as they are, also bytes that are no Big5 text (an old
// encoded password).
void SetRawBytes(ShortString15& field, const std::string& bytes);
// Small costs and the salt 01 02 03 04 05 06: quick and repeatable.
PasswordHashing QuickHashing();
// The names of slots 1..10 in order.
std::vector<std::string> SlotNames(const PlayerRegistry& registry);

}  // namespace durorave
