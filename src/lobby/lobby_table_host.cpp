#include "lobby/lobby_table_host.h"

#include "lobby/lobby.h"
#include "records/big5_text.h"

namespace durorave {

std::string LobbyTableHost::PlayerDisplayName() const { return Big5ToUtf8(state_.ChosenName); }

void LobbyTableHost::TableClosed(const Ranking& ranking) {
  ShowRanking(display_, ranking);
  // The ranking has been sorted again: the chosen player's row is where the
  // player now stands, none when the player fell out of it.
  const std::string chosen = Big5ToUtf8(state_.ChosenName);
  display_.SelectedRow = 0;
  for (int row = 1; row <= 9 && !chosen.empty(); ++row) {
    if (ranking[row - 1].Name != chosen) continue;
    display_.SelectedRow = row;
    break;
  }
  display_.Shown = true;
  window_.Render(display_);
}

}  // namespace durorave
