#pragma once

#include "lobby/lobby_display.h"
#include "lobby/lobby_state.h"
#include "lobby/lobby_window.h"
#include "lobby/start_save.h"
#include "records/game_file.h"
#include "table/table_host.h"

namespace durorave {

// The lobby as the host of the table it opened; it keeps the table visit's
// marker (DV.VISIT) up to date.
class LobbyTableHost : public TableHost {
 public:
  LobbyTableHost(LobbyState& state, LobbyDisplay& display, LobbyWindow& window,
                 RecordFileWriter& files = SystemFiles(),
                 StartSaveRunner& startSave = SavesAtOnce(), RoundKeeper* rounds = nullptr)
      : state_(state),
        display_(display),
        window_(window),
        files_(files),
        startSave_(startSave),
        rounds_(rounds) {}
  std::string PlayerDisplayName() const override;
  void FinishOpeningSave() override;
  void KeepVisit(const PlayerRecord& current, bool matchRunning) override;
  void TableClosed(const Ranking& ranking, bool saved) override;
  void KeepRound(const HistoryRound& round) override;
  std::optional<KeeperNotice> TakeRoundsNotice() override;

 private:
  LobbyState& state_;
  LobbyDisplay& display_;
  LobbyWindow& window_;
  RecordFileWriter& files_;
  StartSaveRunner& startSave_;
  // The hand database's keeper; none keeps no rounds.
  RoundKeeper* rounds_;
};

}  // namespace durorave
