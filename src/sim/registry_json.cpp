#include "sim/registry_json.h"

#include "records/big5_text.h"

namespace durorave {

Event LobbyJson(const LobbyDisplay& shown, const LobbyState& state) {
  Event grid = Event::array();
  for (int row = 1; row <= 9; ++row) grid.push_back(shown.Grid[row]);
  return {{"shown", shown.Shown},
          {"Label1", shown.ChosenName},
          {"BtStart", shown[LobbyControl::BtStart].Enabled},
          {"btNewPlayer", shown[LobbyControl::btNewPlayer].Enabled},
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
