#pragma once

#include <QWidget>

#include "lobby/lobby_display.h"
#include "lobby/lobby_state.h"
#include "records/password_storage.h"
#include "records/player_record.h"
#include "ui/handler_gate.h"
#include "ui/password_prompt_dialog.h"
#include "ui/registration_dialog.h"
#include "ui/window_effects.h"

namespace durorave {

// The registration dialog and the password prompt on their own, for a look
// at them and at what their boxes take: not run, their handlers going
// through the gate of a window of their own.
struct LobbyDialogs {
  PlayerRegistry registry;
  LobbyState state;
  LobbyDisplay lobby;
  PasswordHashing hashing;
  QWidget owner;
  HandlerGate gate{&owner, WindowEffects::Real()};
  RegistrationDialog registration{registry, state, lobby, hashing, gate};
  PasswordPromptDialog prompt{registry, state, hashing, gate};
};

}  // namespace durorave
