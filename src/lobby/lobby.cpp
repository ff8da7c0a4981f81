#include "lobby/lobby.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <utility>

#include "lobby/lobby_texts.h"
#include "platform/game_files.h"
#include "platform/platform_error.h"
#include "records/big5_text.h"
#include "records/player_registry.h"
#include "records/record_file.h"
#include "records/visit_marker.h"

namespace durorave {

namespace {

// The player sees what the handler did, also when an error ended it.
template <typename Handler>
void ThenRender(LobbyContext& lobby, Handler&& handler) {
  try {
    handler();
  } catch (...) {
    lobby.Window.Render(lobby.Display);
    throw;
  }
  lobby.Window.Render(lobby.Display);
}

// A visit found cut short, closed in memory as Game, Exit would have closed
// it; the marker stays until the close is saved (SaveClosedVisit). A marker
// DV.SAV has gone past is only removed.
std::optional<VisitMarker> TakeVisitCutShort(LobbyContext& lobby) {
  std::optional<VisitMarker> marker = ReadVisitMarker();
  if (!marker) return std::nullopt;
  if (!IsCutShort(lobby.Registry, *marker)) {
    RemoveVisitMarker(lobby.Files);
    return std::nullopt;
  }
  CloseCutShortVisit(lobby.Registry, *marker);
  lobby.State.Visit = marker;
  return marker;
}

void SaveClosedVisit(LobbyContext& lobby) {
  WriteRec(lobby.Registry, lobby.Files);
  VisitSaved(lobby.State, lobby.Files);
}

// Marks the visit, then saves its start, while the table opens. When the
// save fails, whatever the failure, DV.SAV is as it was, and so is put back
// the marker that went with it; the visit goes on in memory and its close
// saves it. The visit is taken as being saved only once its save has been
// begun.
void SaveVisitStart(LobbyContext& lobby) {
  CheckCanSave(kVisitMarkerName);
  CheckCanSave(kRecordFileName);
  const std::optional<VisitMarker> previous = lobby.State.Visit;
  const VisitMarker marker = MarkerForVisit(lobby.Registry);
  lobby.StartSave.Begin([previous, marker, registry = lobby.Registry, &files = lobby.Files] {
    WriteVisitMarker(marker, files);
    try {
      WriteRec(registry, files);
    } catch (...) {
      try {
        if (previous)
          WriteVisitMarker(*previous, files);
        else
          RemoveVisitMarker(files);
      } catch (const PlatformError&) {
        // The save's error is the one to show; the marker left differs from
        // DV.SAV unless the visit started from exactly what DV.SAV holds.
      }
      throw;
    }
  });
  lobby.State.VisitBeingSaved = marker;
}

void OpenTable(LobbyContext& lobby) {
  // A ranked player who moved into slot 10 has replaced any registration there.
  const bool registered =
      std::exchange(lobby.State.Registered, false) && lobby.State.PlayerRank == kCurrentPlayerSlot;
  if (lobby.Rounds)
    lobby.Rounds->BeginVisit(Big5ToUtf8(lobby.Registry.PlayerRecs[kCurrentPlayerSlot].Name.Bytes()),
                             registered);
  lobby.Window.CreateTableWindow();
  lobby.Display.Shown = false;
  lobby.State.CurrentPlayerName =
      CutBig5(lobby.Registry.PlayerRecs[kCurrentPlayerSlot].Name.Bytes(), 15);
}

}  // namespace

void FinishStartSave(LobbyState& state, StartSaveRunner& runner) {
  if (!state.VisitBeingSaved) return;
  const VisitMarker marker = *std::exchange(state.VisitBeingSaved, std::nullopt);
  try {
    runner.Finish();
  } catch (...) {
    // Not saved, whatever stopped it (a thread that could not be made too):
    // the marker it meant to write is not the visit's.
    state.VisitStartUnsaved = true;
    throw;
  }
  state.Visit = marker;
  state.VisitStartUnsaved = false;
}

bool HasUnsavedVisit(const LobbyState& state) { return state.Visit || state.VisitStartUnsaved; }

void VisitSaved(LobbyState& state, RecordFileWriter& files) {
  state.Visit.reset();
  state.VisitStartUnsaved = false;
  RemoveVisitMarker(files);
}

void ShowRankingTitles(LobbyDisplay& shown) {
  for (int column = 0; column < 3; ++column) shown.Grid[0][column] = RankingHeader(column);
  for (int row = 1; row <= 9; ++row) shown.Grid[row][0] = RankTitle(row);
}

void ShowRanking(LobbyDisplay& shown, const Ranking& rows) {
  for (int row = 1; row <= 9; ++row) {
    shown.Grid[row][1] = rows[row - 1].Name;
    shown.Grid[row][2] = rows[row - 1].Results;
  }
}

void SetChosenName(LobbyDisplay& shown, LobbyState& state, const std::string& big5) {
  state.ChosenName = big5;
  shown.ChosenName = Big5ToUtf8(big5);
}

void ChkFilesExist(LobbyContext& lobby) {
  for (int track = 1; track <= 10; ++track) {
    std::error_code error;
    if (std::filesystem::is_regular_file(MusicFilePath(track), error)) continue;
    lobby.Window.ShowMessage(MessageKind::Warning, kFilesMissingText);
    lobby.Display[LobbyControl::BtStart].Enabled = false;
    lobby.Display[LobbyControl::btNewPlayer].Enabled = false;
    return;
  }
}

void OpenLobby(LobbyContext& lobby) {
  ThenRender(lobby, [&] {
    LobbyDisplay& shown = lobby.Display;
    // The top row is the one Start means until another is chosen.
    shown.SelectedRow = 1;
    lobby.Game.MatchNumber = 0;
    ChkFilesExist(lobby);
    const int width = lobby.Screen.Width;
    if (width > 640) {
      // Extended precision, as the positions were always computed.
      const int left = static_cast<int>(width * 0.7875L);
      const int top = static_cast<int>(lobby.Screen.Height * 0.58L);
      shown[LobbyControl::BtStart].MovedTo = {left, top};
      shown[LobbyControl::BtEndGame].MovedTo = {left, top + 112};
      shown[LobbyControl::BtStatistics].MovedTo = {left, top + 56};
      shown[LobbyControl::Label1].MovedTo = {left - 48, top - 24};
    }
    ShowRankingTitles(shown);
    ReadRecordFile(lobby.Registry);
    // The lobby opens whatever closing a visit cut short meets; its error
    // comes last.
    std::exception_ptr failure;
    std::optional<VisitMarker> cutShort;
    try {
      cutShort = TakeVisitCutShort(lobby);
    } catch (const PlatformError&) {
      failure = std::current_exception();
    }
    ShowRanking(shown, DisplayRec(lobby.Registry));
    SetChosenName(shown, lobby.State, lobby.Registry.PlayerRecs[1].Name.Bytes());
    lobby.State.PasswordOK = false;
    lobby.Game.LastWinner = Winner::None;
    if (cutShort) {
      // Said before the save: a crash during it brings the box back, never
      // loses it.
      if (cutShort->MatchRunning) {
        lobby.Window.Render(shown);
        lobby.Window.ShowMessage(MessageKind::Information,
                                 UnfinishedMatchText(Big5ToUtf8(cutShort->Player.Name.Bytes())));
      }
      try {
        SaveClosedVisit(lobby);
      } catch (const PlatformError&) {
        // The records stay right in memory and go out with the next save.
        failure = std::current_exception();
      }
    }
    if (failure) std::rethrow_exception(failure);
  });
}

void tableSelectCell(LobbyContext& lobby, int /*column*/, int row) {
  if (row < 1 || row > 9) return;
  ThenRender(lobby, [&] {
    auto& recs = lobby.Registry.PlayerRecs;
    recs[kCurrentPlayerSlot] = recs[row];
    SetChosenName(lobby.Display, lobby.State, recs[row].Name.Bytes());
    lobby.Display.SelectedRow = row;
    lobby.State.PasswordOK = false;
    lobby.State.CurrentPlayerName.clear();
  });
}

void BtStartClick(LobbyContext& lobby) {
  // Ended by now, unless the last table closed before any handler of it
  // waited for it.
  FinishStartSave(lobby.State, lobby.StartSave);
  LobbyState& state = lobby.State;
  auto& recs = lobby.Registry.PlayerRecs;
  if (state.ChosenName.empty()) {
    lobby.Window.ShowMessage(MessageKind::Information, kNameIsEmptyText);
    return;
  }
  state.PlayerRank = FindPlayerRank(lobby.Registry, state.ChosenName);
  if (state.PlayerRank == kCurrentPlayerSlot) {
    SaveVisitStart(lobby);
    OpenTable(lobby);
    return;
  }

  const int rank = state.PlayerRank;
  if (state.CurrentPlayerName == recs[rank].Name.Bytes())
    state.PasswordOK = true;
  else
    lobby.Window.RunPasswordPrompt();
  if (!state.PasswordOK) return;

  // The player moves to slot 10 for the visit; if the save is refused, the
  // move is undone, so that choosing another row cannot drop the player.
  const PlayerRegistry before = lobby.Registry;
  recs[kCurrentPlayerSlot] = recs[rank];
  ClearRec(lobby.Registry, rank);
  try {
    SaveVisitStart(lobby);
  } catch (...) {
    lobby.Registry = before;
    state.PasswordOK = false;
    throw;
  }
  OpenTable(lobby);
}

void btNewPlayerClick(LobbyContext& lobby) { lobby.Window.RunRegistrationDialog(); }

void BtStatisticsClick(LobbyContext& lobby) {
  // The chosen name only in slot 10 is the registration waiting for its first visit.
  const bool unplayed =
      lobby.State.Registered &&
      FindPlayerRank(lobby.Registry, lobby.State.ChosenName) == kCurrentPlayerSlot;
  lobby.Window.ShowStatistics(
      {.PlayerName = lobby.Display.ChosenName, .AtTable = false, .Unplayed = unplayed});
}

void BtEndGameClick(LobbyContext& lobby) {
  FinishStartSave(lobby.State, lobby.StartSave);
  if (HasUnsavedVisit(lobby.State)) {
    // The table closed without saving: one more try before the results go.
    try {
      WriteRec(lobby.Registry, lobby.Files);
    } catch (const PlatformError& error) {
      if (!lobby.Window.Ask(MessageKind::Warning, UnsavedResultsQuestion(error.what()))) return;
      // The marker stays: if it holds the visit, the next start counts it.
      lobby.Display.Shown = false;
      lobby.Window.Close();
      return;
    }
    try {
      VisitSaved(lobby.State, lobby.Files);
    } catch (const PlatformError&) {
      // DV.SAV has gone past it now: the next start removes it.
    }
  }
  lobby.Display.Shown = false;
  lobby.Window.Close();
}

void ClickLobbyControl(LobbyContext& lobby, LobbyControl control) {
  ThenRender(lobby, [&] {
    switch (control) {
      case LobbyControl::BtStart:
        return BtStartClick(lobby);
      case LobbyControl::btNewPlayer:
        return btNewPlayerClick(lobby);
      case LobbyControl::BtEndGame:
        return BtEndGameClick(lobby);
      case LobbyControl::BtStatistics:
        return BtStatisticsClick(lobby);
      case LobbyControl::Label1:
        return;
    }
  });
}

}  // namespace durorave
