#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/lobby_state.h"
#include "records/password_storage.h"
#include "records/player_record.h"
#include "sim/fixed_clock.h"
#include "sim/recording_media_player.h"
#include "sim/recording_table_window.h"
#include "support/temporary_directory.h"
#include "table/game_state.h"
#include "table/table_context.h"
#include "ui/lobby_form.h"

namespace durorave {

// A listed player as a record file holds one.
struct ListedPlayer {
  std::string name;  // ASCII, so that the Big5 bytes are the same
  int32_t win = 0;
  int32_t loss = 0;
  std::string password;
};

// The game's windows as the program runs them, in a fresh game folder with
// the ten tunes; the table is the table's logic over a recording window.
class LobbyProgram {
 public:
  LobbyProgram();
  ~LobbyProgram();

  // DV.SAV holding these players in slots 1.., before the lobby opens.
  void WriteRecordFile(const std::vector<ListedPlayer>& players);
  // Slots 1..10 of DV.SAV on disk.
  PlayerRegistry RecordFileOnDisk() const;

  QTableWidget* Grid() const;
  QPushButton* Button(const char* name) const;
  QString Label1() const;
  // A row of the grid as its three texts.
  std::vector<QString> Row(int row) const;
  void ClickCell(int row, int column) const;
  void Click(const char* button) const;

  bool TableOpen() const { return table_.has_value(); }
  int TablesOpened() const { return tablesOpened_; }
  // Leaves the open table with the forfeit, answering its question Yes.
  void LeaveWithForfeit();

  TemporaryWorkingDirectory folder;
  GameState game;
  PlayerRegistry registry;
  LobbyState state;
  PasswordHashing hashing;
  LobbyForm lobby;

 private:
  std::unique_ptr<RecordingTableWindow> tableWindow_;
  RecordingMediaPlayer player_;
  FixedClock clock_;
  std::optional<TableContext> table_;
  int tablesOpened_ = 0;
};

}  // namespace durorave
