#pragma once

#include "sim/event.h"
#include "sim/recording_media_player.h"
#include "sim/recording_table_window.h"
#include "table/game_state.h"
#include "table/table_display.h"

namespace durorave {

// The parts of one output line that describe state, keys in the driver's order.
Event GameReport(const GameState& game);
Event AiReport(const GameState& game);
Event TableReport(const GameState& game, const TableDisplay& shown,
                  const RecordingTableWindow& window, const RecordingMediaPlayer& player);

}  // namespace durorave
