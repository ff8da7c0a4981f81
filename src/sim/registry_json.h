#pragma once

#include <nlohmann/json.hpp>

#include "records/lobby_state.h"
#include "records/player_record.h"
#include "sim/recording_lobby_window.h"

namespace durorave {

// The headless driver's "lobby" object: what the lobby shows and its state.
nlohmann::ordered_json LobbyJson(const RecordingLobbyWindow& window, const LobbyState& state);
// The driver's "records" array: the ten slots, names decoded from Big5.
nlohmann::ordered_json RecordsJson(const PlayerRegistry& registry);

}  // namespace durorave
