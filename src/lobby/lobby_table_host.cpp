#include "lobby/lobby_table_host.h"

#include "lobby/lobby.h"
#include "platform/platform_error.h"
#include "records/big5_text.h"
#include "records/visit_marker.h"

namespace durorave {

std::string LobbyTableHost::PlayerDisplayName() const { return Big5ToUtf8(state_.ChosenName); }

void LobbyTableHost::FinishOpeningSave() { FinishStartSave(state_, startSave_); }

void LobbyTableHost::KeepVisit(const PlayerRecord& current, bool matchRunning) {
  // A table opened without the lobby's Start has no visit to keep, nor one
  // whose start could not be saved: its marker would not match DV.SAV, and
  // would replace the one that does.
  if (!state_.Visit || state_.VisitStartUnsaved) return;
  VisitMarker marker = *state_.Visit;
  marker.Player = current;
  marker.MatchRunning = matchRunning;
  if (marker == *state_.Visit) return;
  WriteVisitMarker(marker, files_);
  state_.Visit = marker;
}

void LobbyTableHost::KeepRound(const HistoryRound& round) {
  if (rounds_) rounds_->Keep(round);
}

std::optional<KeeperNotice> LobbyTableHost::TakeRoundsNotice() {
  return rounds_ ? rounds_->TakeNotice() : std::nullopt;
}

void LobbyTableHost::TableClosed(const Ranking& ranking, bool saved) {
  ShowRanking(display_, ranking);
  // The ranking has been sorted again: the chosen player's row is where the
  // player now stands, none when the player fell out of it.
  const std::string chosen = Big5ToUtf8(state_.ChosenName);
  display_.SelectedRow = 0;
  for (int row = 1; row <= 9 && !chosen.empty(); ++row) {
    if (ranking[row - 1].Name != chosen) continue;
    display_.SelectedRow = row;
    break;
  }
  display_.Shown = true;
  if (saved && HasUnsavedVisit(state_)) {
    try {
      VisitSaved(state_, files_);
    } catch (const PlatformError&) {
      // DV.SAV holds the visit's close now, so the marker no longer matches
      // it: the next start only removes it.
    }
  }
  window_.Render(display_);
}

}  // namespace durorave
