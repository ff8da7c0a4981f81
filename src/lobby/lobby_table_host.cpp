#include "lobby/lobby_table_host.h"

#include "lobby/lobby.h"

namespace durorave {

std::string LobbyTableHost::PlayerDisplayName() const { return window_.ChosenNameText(); }

void LobbyTableHost::TableClosed(const Ranking& ranking) {
  ShowRanking(window_, ranking);
  window_.Show();
}

}  // namespace durorave
