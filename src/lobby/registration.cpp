#include "lobby/lobby.h"
#include "lobby/lobby_texts.h"
#include "lobby/registration_screen.h"
#include "records/big5_text.h"
#include "records/typed_text.h"

namespace durorave {

namespace {

// The edit boxes refuse what cannot be stored; whatever reached them anyway
// (a paste, a caller that skipped the filter) is filtered the same way here.
std::string Big5Of(const std::string& utf8) { return Utf8ToBig5(utf8).value_or(""); }

}  // namespace

void ConfirmRegistration(RegistrationContext& registration, const std::string& typedName,
                         const std::string& typedPassword) {
  const std::string name = TrimSpaces(TypedName(typedName));
  if (name.empty()) {
    registration.Window.ShowMessage(MessageKind::Information, kNameIsEmptyText);
    return;
  }
  const std::string nameBytes = CutBig5(Big5Of(name), 15);
  SetChosenName(registration.Lobby, registration.State, nameBytes);
  // The new player is in no row of the ranking.
  registration.Lobby.SelectedRow = 0;

  PlayerRecord& rec = registration.Registry.PlayerRecs[kCurrentPlayerSlot];
  rec.Name.Assign(nameBytes);
  StorePassword(rec.Password, EnteredPassword(typedPassword), registration.Hashing);
  rec.Win = rec.Loss = rec.Spare = 0;
  rec.WinRate = Real48();

  registration.State.PasswordOK = false;
  registration.State.Registered = true;
  registration.Window.Close();
}

void CancelRegistration(RegistrationContext& registration) { registration.Window.Close(); }

}  // namespace durorave
