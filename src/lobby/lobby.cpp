#include "lobby/lobby.h"

#include <filesystem>

#include "lobby/lobby_texts.h"
#include "platform/game_files.h"
#include "records/big5_text.h"
#include "records/player_registry.h"
#include "records/record_file.h"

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

void OpenTable(LobbyContext& lobby) {
  lobby.Window.CreateTableWindow();
  lobby.Display.Shown = false;
  lobby.State.CurrentPlayerName =
      CutBig5(lobby.Registry.PlayerRecs[kCurrentPlayerSlot].Name.Bytes(), 15);
}

}  // namespace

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
      shown[LobbyControl::Label1].MovedTo = {left - 48, top - 24};
    }
    ShowRankingTitles(shown);
    ReadRecordFile(lobby.Registry);
    ShowRanking(shown, DisplayRec(lobby.Registry));
    SetChosenName(shown, lobby.State, lobby.Registry.PlayerRecs[1].Name.Bytes());
    lobby.State.PasswordOK = false;
    lobby.Game.LastWinner = Winner::None;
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

void BtEndGameClick(LobbyContext& lobby) {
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
      case LobbyControl::Label1:
        return;
    }
  });
}

}  // namespace durorave
