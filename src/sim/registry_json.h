#pragma once

#include "lobby/lobby_state.h"
#include "records/player_record.h"
#include "sim/event.h"
#include "sim/recording_lobby_window.h"

namespace durorave {

// The headless driver's "lobby" object: what the lobby shows and its state.
Event LobbyJson(const RecordingLobbyWindow& window, const LobbyState& state);
// The driver's "records" array: the ten slots, names decoded from Big5.
Event RecordsJson(const PlayerRegistry& registry);

}  // namespace durorave
