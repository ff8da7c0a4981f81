#pragma once

#include "platform/clock.h"
#include "platform/media_player.h"
#include "records/lobby_window.h"
#include "records/player_record.h"
#include "table/game_state.h"
#include "table/table_window.h"

namespace durorave {

// What every handler of the card table works on: the game, the registry
// (the current player is slot 10), the table and lobby windows, the media
// player and the clock.
struct TableContext {
  GameState& Game;
  PlayerRegistry& Registry;
  TableWindow& Window;
  LobbyWindow& Lobby;
  MediaPlayer& Player;
  Clock& Time;
};

}  // namespace durorave
