#include "lobby/lobby.h"

#include <filesystem>

#include "lobby/lobby_texts.h"
#include "platform/game_files.h"
#include "records/big5_text.h"
#include "records/player_registry.h"
#include "records/record_file.h"

namespace durorave {

namespace {

void OpenTable(LobbyContext& lobby) {
  lobby.Window.CreateTableWindow();
  lobby.Window.Hide();
  lobby.State.CurrentPlayerName =
      CutBig5(lobby.Registry.PlayerRecs[kCurrentPlayerSlot].Name.Bytes(), 15);
}

}  // namespace

void ShowRankingTitles(LobbyWindow& window) {
  for (int column = 0; column < 3; ++column) window.SetCell(column, 0, RankingHeader(column));
  for (int row = 1; row <= 9; ++row) window.SetCell(0, row, RankTitle(row));
}

void ShowRanking(LobbyWindow& window, const Ranking& rows) {
  for (int row = 1; row <= 9; ++row) {
    window.SetCell(1, row, rows[row - 1].Name);
    window.SetCell(2, row, rows[row - 1].Results);
  }
}

void SetChosenName(LobbyWindow& window, LobbyState& state, const std::string& big5) {
  state.ChosenName = big5;
  window.SetChosenNameText(Big5ToUtf8(big5));
}

void ChkFilesExist(LobbyContext& lobby) {
  for (int track = 1; track <= 10; ++track) {
    std::error_code error;
    if (std::filesystem::is_regular_file(MusicFilePath(track), error)) continue;
    lobby.Window.ShowMessage(MessageKind::Warning, kFilesMissingText);
    lobby.Window.SetEnabled(LobbyControl::BtStart, false);
    lobby.Window.SetEnabled(LobbyControl::btNewPlayer, false);
    return;
  }
}

void OpenLobby(LobbyContext& lobby) {
  lobby.Game.MatchNumber = 0;
  ChkFilesExist(lobby);
  const int width = lobby.Window.ScreenWidth();
  if (width > 640) {
    // Extended precision, as the positions were always computed.
    const int left = static_cast<int>(width * 0.7875L);
    const int top = static_cast<int>(lobby.Window.ScreenHeight() * 0.58L);
    lobby.Window.Move(LobbyControl::BtStart, left, top);
    lobby.Window.Move(LobbyControl::BtEndGame, left, top + 112);
    lobby.Window.Move(LobbyControl::Label1, left - 48, top - 24);
  }
  ShowRankingTitles(lobby.Window);
  ReadRecordFile(lobby.Registry);
  ShowRanking(lobby.Window, DisplayRec(lobby.Registry));
  SetChosenName(lobby.Window, lobby.State, lobby.Registry.PlayerRecs[1].Name.Bytes());
  lobby.State.PasswordOK = false;
  lobby.Game.LastWinner = Winner::None;
}

void tableSelectCell(LobbyContext& lobby, int /*column*/, int row) {
  if (row < 1 || row > 9) return;
  auto& recs = lobby.Registry.PlayerRecs;
  recs[kCurrentPlayerSlot] = recs[row];
  SetChosenName(lobby.Window, lobby.State, recs[row].Name.Bytes());
  lobby.State.PasswordOK = false;
  lobby.State.CurrentPlayerName.clear();
}

void BtStartClick(LobbyContext& lobby) {
  LobbyState& state = lobby.State;
  auto& recs = lobby.Registry.PlayerRecs;
  if (state.ChosenName.empty()) {
    lobby.Window.ShowMessage(MessageKind::Information, kNameIsEmptyText);
    return;
  }
  state.PlayerRank = FindPlayerRank(lobby.Registry, state.ChosenName);
  if (state.PlayerRank == kCurrentPlayerSlot) {
    WriteRec(lobby.Registry);
    OpenTable(lobby);
    return;
  }

  const int rank = state.PlayerRank;
  if (state.CurrentPlayerName == recs[rank].Name.Bytes())
    state.PasswordOK = true;
  else
    lobby.Window.RunPasswordPrompt();
  if (!state.PasswordOK) return;

  // The player moves to slot 10 for the visit; if that cannot be saved, the
  // move is undone, so that choosing another row cannot drop the player.
  const PlayerRegistry before = lobby.Registry;
  recs[kCurrentPlayerSlot] = recs[rank];
  ClearRec(lobby.Registry, rank);
  try {
    WriteRec(lobby.Registry);
  } catch (...) {
    lobby.Registry = before;
    state.PasswordOK = false;
    throw;
  }
  OpenTable(lobby);
}

void btNewPlayerClick(LobbyContext& lobby) { lobby.Window.RunRegistrationDialog(); }

void BtEndGameClick(LobbyContext& lobby) { lobby.Window.Close(); }

void ClickLobbyControl(LobbyContext& lobby, LobbyControl control) {
  switch (control) {
    case LobbyControl::BtStart:
      return BtStartClick(lobby);
    case LobbyControl::btNewPlayer:
      return btNewPlayerClick(lobby);
    case LobbyControl::BtEndGame:
      return BtEndGameClick(lobby);
    case LobbyControl::Label1:
      return;
  }
}

}  // namespace durorave
