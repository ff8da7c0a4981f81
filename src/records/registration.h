#pragma once

#include "records/lobby_state.h"
#include "records/lobby_window.h"
#include "records/password_storage.h"
#include "records/player_record.h"
#include "records/registration_window.h"

namespace durorave {

// What the registration dialog's handlers work on.
struct RegistrationContext {
  PlayerRegistry& Registry;
  LobbyState& State;
  LobbyWindow& Lobby;
  RegistrationWindow& Window;
  const PasswordHashing& Hashing;
};

void FormCreate(RegistrationContext& registration);
// Makes the typed name the chosen player in slot 10, with the password
// hashed; an empty name is refused with a message and the dialog stays.
void BtOkClick(RegistrationContext& registration);
void BtCancalClick(RegistrationContext& registration);

}  // namespace durorave
