#pragma once

#include <deque>
#include <string>
#include <vector>

#include "lobby/harness_start_save.h"
#include "lobby/lobby.h"
#include "records/password_storage.h"
#include "sim/recording_lobby_window.h"
#include "support/temporary_directory.h"

namespace durorave {

// Runs a password prompt to its close: the entries typed in turn, then
// Cancel; its boxes go to the lobby window's events.
void AnswerPasswordPrompt(PlayerRegistry& registry, LobbyState& state,
                          const PasswordHashing& hashing, RecordingLobbyWindow& window,
                          std::deque<std::string>& entries);

// The lobby in a fresh working directory with its ten music files, its
// dialogs answered from queues as a user would answer them.
class LobbyHarness {
 public:
  explicit LobbyHarness(bool withMusic = true);

  // What the next registration dialog gets typed, then OK (or Cancel).
  struct Registration {
    std::string name;
    std::string password;
    bool ok = true;
  };
  // Types into a fresh registration dialog via btNewPlayerClick.
  void Register(const std::string& name, const std::string& password, bool ok = true);
  // Start, each password prompt it opens getting these entries in turn and
  // then Cancel.
  void Start(std::deque<std::string> entries = {});
  // The end of a table visit as the table does it, after the player won
  // and lost the given number of matches.
  void EndVisit(int won, int lost);
  // The texts of the message boxes shown, oldest first.
  std::vector<std::string> Boxes() const;

  TemporaryWorkingDirectory directory;
  GameState game;
  PlayerRegistry registry;
  LobbyState state;
  LobbyDisplay shown;
  RecordingLobbyWindow window;
  PasswordHashing hashing;
  HarnessStartSave saves;
  LobbyContext lobby{game,   registry,    state,         shown,
                     window, {1024, 768}, SystemFiles(), saves.Runner()};

  std::deque<Registration> registrations;
  std::deque<std::string> entries;
  int prompts = 0;
  int tablesOpened = 0;
  // The record file as it stood when the table last opened (with the save
  // in the background: once the save had ended).
  std::vector<uint8_t> fileAtTable;
};

}  // namespace durorave
