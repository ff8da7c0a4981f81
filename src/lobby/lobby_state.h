#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/visit_marker.h"

namespace durorave {

// What the lobby remembers between its handlers; shared with its dialogs.
struct LobbyState {
  // The chosen player may start: a correct password, or the player who
  // played last.
  bool PasswordOK = false;
  // Slot 10 holds a registration no visit has started yet: its first visit
  // starts a new player in the hand database.
  bool Registered = false;
  // The slot (1..10) Start found for the chosen name; the password prompt
  // checks the password of this slot.
  int32_t PlayerRank = 0;
  // Big5 bytes (at most 15) of the player who last started a table visit.
  std::string CurrentPlayerName;
  // Big5 bytes of the name Label1 shows. Label1 holds UTF-8 text, which
  // cannot carry a corrupt name's bytes back; Start looks the player up by
  // these.
  std::string ChosenName;
  // The table visit whose results DV.SAV does not hold yet, as its marker
  // stands beside DV.SAV: from the visit's first save until a save after its
  // close succeeds. Set while the lobby shows, the last close could not save.
  std::optional<VisitMarker> Visit;
  // The marker of the visit whose start is being saved while its table opens;
  // it becomes Visit once that save has ended well (FinishStartSave).
  std::optional<VisitMarker> VisitBeingSaved;
  // The visit's start could not be saved: DV.SAV and the marker beside it
  // (Visit) are as they were before it, so no marker is written for this
  // visit, and its results wait for the save of its close.
  bool VisitStartUnsaved = false;
};

}  // namespace durorave
