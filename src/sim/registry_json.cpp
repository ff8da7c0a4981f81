#include "sim/registry_json.h"

#include "records/big5_text.h"

namespace durorave {

Event LobbyJson(const RecordingLobbyWindow& window, const LobbyState& state) {
  Event grid = Event::array();
  for (int row = 1; row <= 9; ++row) grid.push_back(window.grid[row]);
  return {{"shown", window.shown},
          {"Label1", window.label1},
          {"BtStart", window.IsEnabled(LobbyControl::BtStart)},
          {"btNewPlayer", window.IsEnabled(LobbyControl::btNewPlayer)},
          {"PasswordOK", state.PasswordOK},
          {"PlayerRank", state.PlayerRank},
          {"CurrentPlayerName", Big5ToUtf8(state.CurrentPlayerName)},
          {"grid", grid}};
}

Event RecordsJson(const PlayerRegistry& registry) {
  Event slots = Event::array();
  for (int slot = 1; slot <= 10; ++slot) {
    const PlayerRecord& rec = registry.PlayerRecs[slot];
    slots.push_back({{"Name", Big5ToUtf8(rec.Name.Bytes())},
                     {"Win", rec.Win},
                     {"Loss", rec.Loss},
                     {"WinRate", rec.WinRate.Value()},
                     {"HasPassword", rec.Password.Length > 0}});
  }
  return slots;
}

}  // namespace durorave
