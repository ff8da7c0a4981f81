#include "lobby/lobby_table_host.h"

#include "lobby/lobby.h"
#include "records/big5_text.h"

namespace durorave {

std::string LobbyTableHost::PlayerDisplayName() const { return Big5ToUtf8(state_.ChosenName); }

void LobbyTableHost::TableClosed(const Ranking& ranking) {
  ShowRanking(display_, ranking);
  display_.Shown = true;
  window_.Render(display_);
}

}  // namespace durorave
