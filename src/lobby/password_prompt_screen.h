#pragma once

#include <string>

#include "lobby/lobby_state.h"
#include "lobby/password_prompt_window.h"
#include "records/password_storage.h"
#include "records/player_record.h"

namespace durorave {

// What the password prompt's handlers work on.
struct PasswordPromptContext {
  PlayerRegistry& Registry;
  LobbyState& State;
  PasswordPromptWindow& Window;
  const PasswordHashing& Hashing;
};

// Checks the entry, read as registration read the password it stored
// (EnteredPassword: trimmed, upper case, 15 bytes), against the password of
// slot PlayerRank. A right entry sets PasswordOK and closes the prompt, and a
// password still in the old encoded form is hashed in memory, to be saved
// with the record. A wrong one shows an error and the prompt stays.
void ConfirmPassword(PasswordPromptContext& prompt, const std::string& entry);  // btOK
void CancelPasswordPrompt(PasswordPromptContext& prompt);                       // btCancel

}  // namespace durorave
