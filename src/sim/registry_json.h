#pragma once

#include "lobby/lobby_display.h"
#include "lobby/lobby_state.h"
#include "records/player_record.h"
#include "sim/event.h"

namespace durorave {

// The headless driver's "lobby" object: what the lobby shows and its state.
Event LobbyJson(const LobbyDisplay& shown, const LobbyState& state);
// The driver's "records" array: the ten slots, names decoded from Big5.
Event RecordsJson(const PlayerRegistry& registry);

}  // namespace durorave
