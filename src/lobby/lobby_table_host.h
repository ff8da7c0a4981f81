#pragma once

#include "lobby/lobby_display.h"
#include "lobby/lobby_state.h"
#include "lobby/lobby_window.h"
#include "table/table_host.h"

namespace durorave {

// The lobby as the host of the table it opened.
class LobbyTableHost : public TableHost {
 public:
  LobbyTableHost(LobbyState& state, LobbyDisplay& display, LobbyWindow& window)
      : state_(state), display_(display), window_(window) {}
  std::string PlayerDisplayName() const override;
  void TableClosed(const Ranking& ranking) override;

 private:
  LobbyState& state_;
  LobbyDisplay& display_;
  LobbyWindow& window_;
};

}  // namespace durorave
