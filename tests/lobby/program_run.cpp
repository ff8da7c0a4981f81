/*
 * Drives the whole program for tests. ProgramRun keeps the game, registry, lobby and table state,
 * hands out fresh lobby and table contexts built over them, and wraps each action in Handle.
 * Window callbacks join the two screens: a password prompt is answered from the queued entries,
 * and creating the table window marks the table open and runs TableWindowOpened. The free helpers
 * write a starting folder, read the saved records back and format a slot as a name and score.
 */
#include "lobby/program_run.h"

#include "lobby/lobby.h"
#include "lobby/lobby_harness.h"
#include "records/player_registry.h"
#include "records/record_file.h"
#include "support/registry_fixture.h"
#include "support/temporary_directory.h"
#include "table/round_flow.h"
#include "table/table_layout.h"
#include "table/table_screen.h"

namespace durorave {

ProgramRun::ProgramRun(RecordFileWriter& files)
    : tableShown(TableAsLoaded()),
      hashing(QuickHashing()),
      files(files),
      host(state, shown, window, files, saves.Runner()) {
  window.onPasswordPrompt = [this] {
    AnswerPasswordPrompt(registry, state, hashing, window, entries);
  };
  window.onCreateTableWindow = [this] {
    tableOpen = true;
    tableShown = TableAsLoaded();
    tableWindow.released = false;
    TableContext table = Table();
    Handle([&] { TableWindowOpened(table); });
  };
}

LobbyContext ProgramRun::Lobby() {
  return {game, registry, state, shown, window, {1024, 768}, files, saves.Runner()};
}

TableContext ProgramRun::Table() {
  return {game, tableShown, history, registry,    tableWindow,
          host, player,     clock,   {1024, 768}, files};
}

void ProgramRun::Open() {
  LobbyContext lobby = Lobby();
  Handle([&] { OpenLobby(lobby); });
}

void ProgramRun::StartAs(int row, std::deque<std::string> typed) {
  LobbyContext lobby = Lobby();
  Handle([&] { tableSelectCell(lobby, 1, row); });
  entries = std::move(typed);
  Handle([&] { ClickLobbyControl(lobby, LobbyControl::BtStart); });
  // Entries are cleared after the click, so any later prompt gets only Cancel.
  entries.clear();
  saves.RunPosted(state);
}

void ProgramRun::WinMatch(bool another) {
  TableContext table = Table();
  // The computer's money is set to 0 before the round runs, and the queued answer replies to the
  // table's question about another match.
  game.ComputerMoney = 0;
  tableWindow.answers = {another};
  Handle([&] { ClickControl(table, Control::BtRunGame); });
  // The table counts as open until the table window reports that it was released.
  tableOpen = !tableWindow.released;
}

void ProgramRun::Leave() {
  TableContext table = Table();
  tableWindow.answers = {true};
  Handle([&] { ChooseMenuItem(table, MenuItem::Exit1); });
  tableOpen = !tableWindow.released;
}

void ProgramRun::EndGame(bool answer) {
  LobbyContext lobby = Lobby();
  window.answers = {answer};
  Handle([&] { ClickLobbyControl(lobby, LobbyControl::BtEndGame); });
}

std::vector<std::string> ProgramRun::Boxes() const {
  std::vector<std::string> texts;
  for (const auto& event : window.events)
    if (event.contains("box")) texts.push_back(event.value("text", "?"));
  return texts;
}

void WriteStartingFolder() {
  WriteMusicFiles(".");
  PlayerRegistry registry;
  SetPlayer(registry, 1, "BOB", 3, 1, 3.004L);
  SetPlayer(registry, 2, "ANN", 1, 1, 1.002L);
  StorePassword(registry.PlayerRecs[2].Password, "ANNPW", QuickHashing());
  WriteRec(registry);
}

PlayerRegistry RecordsOnDisk() {
  PlayerRegistry registry;
  const std::vector<uint8_t> bytes = ReadBytes("DV.SAV");
  LoadRecords(registry, bytes.data(), bytes.size());
  return registry;
}

// Formats a slot as name and score, e.g. "BOB 3:1" for the first record WriteStartingFolder
// writes.
std::string Results(const PlayerRegistry& registry, int slot) {
  const PlayerRecord& rec = registry.PlayerRecs[slot];
  return rec.Name.Bytes() + " " + std::to_string(rec.Win) + ":" + std::to_string(rec.Loss);
}

}  // namespace durorave
