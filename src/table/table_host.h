#pragma once

#include <optional>
#include <string>

#include "records/player_record.h"
#include "records/ranking.h"
#include "records/round_keeper.h"
#include "records/round_record.h"

namespace durorave {

// What the table needs of the screen that opened it.
class TableHost {
 public:
  virtual ~TableHost() = default;
  // The chosen player's name as the host shows it.
  virtual std::string PlayerDisplayName() const = 0;
  // Waits for the save that opened the table, if it still runs; throws its
  // PlatformError once when it failed.
  virtual void FinishOpeningSave() = 0;
  // A match has ended, its result counted in the current player's record, or
  // the next one starts: the visit so far is kept where a start after a
  // crash finds it. Throws PlatformError when it cannot be kept.
  virtual void KeepVisit(const PlayerRecord& current, bool matchRunning) = 0;
  // The table has closed with the records ranked like this, saved or not:
  // show them and come back.
  virtual void TableClosed(const Ranking& ranking, bool saved) = 0;
  // A round has been decided, or changed since: it is handed to the hand
  // database, which writes it beside the window's thread.
  virtual void KeepRound(const HistoryRound& round) = 0;
  // What the player is to be told about the keeping of rounds, once each.
  virtual std::optional<KeeperNotice> TakeRoundsNotice() = 0;
};

}  // namespace durorave
