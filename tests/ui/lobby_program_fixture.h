#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lobby/lobby_display.h"
#include "lobby/lobby_state.h"
#include "lobby/lobby_table_host.h"
#include "platform/fixed_clock.h"
#include "records/password_storage.h"
#include "records/player_record.h"
#include "sim/recording_media_player.h"
#include "support/temporary_directory.h"
#include "table/game_state.h"
#include "ui/lobby_form.h"
#include "ui/table_form.h"

namespace durorave {

// A listed player as a record file holds one.
struct ListedPlayer {
  std::string name;  // ASCII, so that the Big5 bytes are the same
  int32_t win = 0;
  int32_t loss = 0;
  std::string password;
};

// The game's windows as the program runs them, in a fresh game folder with
// the ten tunes, the music going to a recording player.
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

  bool TableOpen() const { return table_ && !tableReleased_; }
  int TablesOpened() const { return tablesOpened_; }
  // Plays one round at the table with its main button: the deal, then a
  // fold if the computer has not dropped out already.
  void PlayRound();
  // Leaves the open table through its menu with the forfeit, answering Yes.
  void LeaveWithForfeit();

  TemporaryWorkingDirectory folder;
  GameState game;
  PlayerRegistry registry;
  LobbyState state;
  LobbyDisplay display;
  PasswordHashing hashing;
  LobbyForm lobby;

 private:
  // The table's questions are all answered Yes.
  struct AnswerYes : WindowEffects {
    bool Ask(QWidget*, MessageKind, const std::string&) override { return true; }
  } answerYes_;
  LobbyTableHost host_{state, display, lobby};
  RecordingMediaPlayer player_;
  FixedClock clock_;
  std::unique_ptr<TableForm> table_;
  bool tableReleased_ = false;
  int tablesOpened_ = 0;
};

}  // namespace durorave
