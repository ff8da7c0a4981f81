#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lobby/harness_start_save.h"
#include "lobby/lobby_screen.h"
#include "lobby/lobby_table_host.h"
#include "platform/fixed_clock.h"
#include "platform/handler_guard.h"
#include "records/game_file.h"
#include "records/password_storage.h"
#include "sim/recording_lobby_window.h"
#include "sim/recording_media_player.h"
#include "sim/recording_table_window.h"
#include "table/table_context.h"

namespace durorave {

// One run of the whole program on the working directory, from its start:
// its own memory, the lobby and the table without a screen, and the files
// changed through `files`. A second Run on the same folder is the program
// started again.
class ProgramRun : private ErrorBox {
 public:
  explicit ProgramRun(RecordFileWriter& files = SystemFiles());

  LobbyContext Lobby();
  TableContext Table();

  // The lobby's creation.
  void Open();
  // Row 1..9 chosen, then Start; each password prompt gets the entries in
  // turn, then Cancel.
  void StartAs(int row, std::deque<std::string> entries);
  // The match is won (the computer has no money left at the next round's
  // set-up), and another one is taken (Yes) or not.
  void WinMatch(bool another);
  // Game, Exit, answered Yes.
  void Leave();
  // End Game; a question it asks gets this answer.
  void EndGame(bool answer = true);
  // The texts of the lobby's boxes shown (OK boxes and questions), oldest first.
  std::vector<std::string> Boxes() const;
  // The texts of the errors the handlers ended with, as the error box shows them.
  std::vector<std::string> errors;

  GameState game;
  PlayerRegistry registry;
  LobbyState state;
  LobbyDisplay shown;
  RecordingLobbyWindow window;
  TableDisplay tableShown;
  HandHistory history;
  RecordingTableWindow tableWindow;
  RecordingMediaPlayer player;
  FixedClock clock{45296789};
  PasswordHashing hashing;
  RecordFileWriter& files;
  HarnessStartSave saves;
  LobbyTableHost host;
  std::deque<std::string> entries;
  bool tableOpen = false;

 private:
  // Every handler runs as the program runs it: an error ends it and is shown.
  void Handle(const std::function<void()>& handler) { RunHandler(*this, handler); }
  void ShowError(const std::string& text) override { errors.push_back(text); }
};

// BOB 3:1 in row 1 and ANN 1:1 in row 2, ANN with the password ANNPW
// (hashed), as the records of the working directory; the ten tunes beside.
void WriteStartingFolder();
// DV.SAV of the working directory as the program reads it.
PlayerRegistry RecordsOnDisk();
// "ANN 2:2" for a slot of a registry.
std::string Results(const PlayerRegistry& registry, int slot);

}  // namespace durorave
