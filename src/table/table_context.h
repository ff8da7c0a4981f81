#pragma once

#include "platform/clock.h"
#include "platform/media_player.h"
#include "records/player_record.h"
#include "table/game_state.h"
#include "table/table_host.h"
#include "table/table_window.h"

namespace durorave {

// What every handler of the card table works on: the game, the registry
// (the current player is slot 10), the table window and its host, the media
// player and the clock.
struct TableContext {
  GameState& Game;
  PlayerRegistry& Registry;
  TableWindow& Window;
  TableHost& Host;
  MediaPlayer& Player;
  Clock& Time;
};

}  // namespace durorave
