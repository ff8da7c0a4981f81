#pragma once

#include <string>

#include "lobby/lobby_screen.h"
#include "records/ranking.h"

namespace durorave {

// Disables starting and registering when a music file is missing.
void ChkFilesExist(LobbyContext& lobby);
// Row 0's headers and column 0's titles.
void ShowRankingTitles(LobbyDisplay& shown);
// Columns 1 and 2 of rows 1..9, as DisplayRec gives them.
void ShowRanking(LobbyDisplay& shown, const Ranking& rows);
// Label1 shows the name given as Big5 bytes; Start looks for these bytes.
void SetChosenName(LobbyDisplay& shown, LobbyState& state, const std::string& big5);
// Waits for the Start's save, if one runs, and takes its outcome into the
// lobby's state; throws its PlatformError once when it failed.
void FinishStartSave(LobbyState& state, StartSaveRunner& runner);
// Whether the records in memory hold results DV.SAV does not.
bool HasUnsavedVisit(const LobbyState& state);
// DV.SAV holds every result now: the visit's marker goes.
void VisitSaved(LobbyState& state, RecordFileWriter& files);

}  // namespace durorave
