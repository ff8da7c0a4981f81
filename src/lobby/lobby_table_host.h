#pragma once

#include "lobby/lobby_window.h"
#include "table/table_host.h"

namespace durorave {

// The lobby as the host of the table it opened.
class LobbyTableHost : public TableHost {
 public:
  explicit LobbyTableHost(LobbyWindow& window) : window_(window) {}
  std::string PlayerDisplayName() const override;
  void TableClosed(const Ranking& ranking) override;

 private:
  LobbyWindow& window_;
};

}  // namespace durorave
