#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "lobby/lobby_display.h"
#include "lobby/lobby_screen.h"
#include "lobby/lobby_state.h"
#include "lobby/lobby_table_host.h"
#include "platform/clock.h"
#include "platform/handler_guard.h"
#include "records/password_storage.h"
#include "records/player_record.h"
#include "records/round_keeper.h"
#include "sim/event.h"
#include "sim/recording_lobby_window.h"
#include "sim/recording_media_player.h"
#include "sim/recording_table_window.h"
#include "sim/script_reader.h"
#include "table/game_state.h"
#include "table/hand_history.h"
#include "table/table_context.h"
#include "table/table_display.h"

namespace durorave {

// The whole program without a screen: the lobby, its dialogs, the table and
// the music, driven by script lines, reporting one JSON line per action.
class SimSession : private ErrorBox {
 public:
  SimSession(ScriptReader& script, std::ostream& out, Clock& clock);
  ~SimSession();
  // Start-up, then every action until the script ends or End Game is pressed.
  void Run();

 private:
  struct Dialog;

  void Act(const std::string& line);
  void ActOnLobby(const ActionWords& words);
  void ActOnTable(const ActionWords& words);
  void ActOnDialog(const ActionWords& words);
  static bool IsLobbyButton(const std::string& name);
  // Runs a handler as the application does, with errors shown once.
  void Guard(const std::function<void()>& handler) { RunHandler(*this, handler); }
  void ShowError(const std::string& text) override { Record({{"error", text}}); }
  void Refuse(const std::string& reason);
  void Record(Event event) { events_.push_back(std::move(event)); }
  void Print();

  LobbyContext Lobby();
  void OpenTable();
  void CloseTableIfReleased();
  void RunDialog(std::unique_ptr<Dialog> dialog);
  bool AnswerFromScript();

  ScriptReader& script_;
  std::ostream& out_;
  Clock& clock_;

  GameState game_;
  PlayerRegistry registry_;
  LobbyState lobbyState_;
  LobbyDisplay lobbyDisplay_;
  PasswordHashing hashing_;
  RecordingLobbyWindow lobby_;
  SaveAtOnce startSave_;
  // The same hand database as the game's, in the game folder.
  RoundKeeper rounds_{kHandStoreFileName};
  LobbyTableHost tableHost_{lobbyState_,   lobbyDisplay_, lobby_,
                            SystemFiles(), startSave_,    &rounds_};
  RecordingMediaPlayer player_;
  std::unique_ptr<TableDisplay> tableDisplay_;
  std::unique_ptr<HandHistory> tableHistory_;
  std::unique_ptr<RecordingTableWindow> tableWindow_;
  std::unique_ptr<TableContext> table_;
  std::unique_ptr<Dialog> dialog_;

  int step_ = 0;
  std::string action_;
  bool pending_ = false;
  std::vector<Event> events_;
  bool ended_ = false;
};

}  // namespace durorave
