#pragma once

#include <string>

#include "lobby/lobby_display.h"
#include "lobby/lobby_state.h"
#include "lobby/registration_window.h"
#include "records/password_storage.h"
#include "records/player_record.h"

namespace durorave {

// What the registration dialog's handlers work on.
struct RegistrationContext {
  PlayerRegistry& Registry;
  LobbyState& State;
  LobbyDisplay& Lobby;
  RegistrationWindow& Window;
  const PasswordHashing& Hashing;
};

// Makes the typed name the chosen player in slot 10, with the password
// hashed; an empty name is refused with a message and the dialog stays.
// The dialog opens with both boxes empty.
void ConfirmRegistration(RegistrationContext& registration, const std::string& name,
                         const std::string& password);       // BtOk
void CancelRegistration(RegistrationContext& registration);  // BtCancal

}  // namespace durorave
