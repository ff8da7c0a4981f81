#pragma once

#include "lobby/lobby_state.h"
#include "lobby/lobby_window.h"
#include "lobby/registration_window.h"
#include "records/password_storage.h"
#include "records/player_record.h"

namespace durorave {

// What the registration dialog's handlers work on.
struct RegistrationContext {
  PlayerRegistry& Registry;
  LobbyState& State;
  LobbyWindow& Lobby;
  RegistrationWindow& Window;
  const PasswordHashing& Hashing;
};

// The dialog opens with both boxes empty.
void ClearRegistration(RegistrationContext& registration);
// Makes the typed name the chosen player in slot 10, with the password
// hashed; an empty name is refused with a message and the dialog stays.
void ConfirmRegistration(RegistrationContext& registration);  // BtOk
void CancelRegistration(RegistrationContext& registration);   // BtCancal

}  // namespace durorave
