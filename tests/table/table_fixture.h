#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lobby/lobby_table_host.h"
#include "platform/fixed_clock.h"
#include "records/player_record.h"
#include "records/round_keeper.h"
#include "sim/recording_lobby_window.h"
#include "sim/recording_media_player.h"
#include "sim/recording_table_window.h"
#include "support/temporary_directory.h"
#include "table/table_context.h"
#include "table/table_layout.h"

namespace durorave::test {

// A recording table window that also tells the test when the game pauses,
// so the test can look at the table as the player sees it during the pause.
class PausingTableWindow : public RecordingTableWindow {
 public:
  void Pause(int ms) override {
    RecordingTableWindow::Pause(ms);
    if (onPause) onPause(ms);
  }
  std::function<void(int)> onPause;
};

// Everything a table handler works on, as plain copyable data.
struct Table {
  GameState game;
  TableDisplay display = TableAsLoaded();
  HandHistory history;
  PlayerRegistry registry;
  PausingTableWindow window;
  LobbyState lobbyState;
  LobbyDisplay lobbyDisplay;
  RecordingLobbyWindow lobby;
  RecordingMediaPlayer player;
  FixedClock clock{45296789};
  ScreenSize screen{1024, 768};
  std::optional<LobbyTableHost> host;  // made anew for each context, so a copy hosts its own lobby
  RoundKeeper* rounds = nullptr;       // the hand database's keeper, if the test has one

  TableContext Context() {
    host.emplace(lobbyState, lobbyDisplay, lobby, SystemFiles(), SavesAtOnce(), rounds);
    return {game, display, history, registry, window, *host, player, clock, screen};
  }

  // Runs handler on this table.
  void Do(void (*handler)(TableContext&)) {
    TableContext context = Context();
    handler(context);
  }
  // Types text into the stake box.
  void Type(const std::string& text);
  // Types text into the stake box and presses the raise button.
  void Stake(const std::string& text);
  // Replaces the cards of the round just set up.
  void SetCards(std::string_view computer, std::string_view player);

  // Sets the random state under which action, tried on a copy of this table,
  // leads to what wanted asks for. Fails the test when none is found.
  void SteerRandom(const std::function<void(Table&)>& action,
                   const std::function<bool(const Table&)>& wanted);

  int Visible(Control control) const { return display[control].Visible; }
  std::string Text(Control control) const { return display[control].Text.Chinese(); }
  int32_t MoneyOnTable() const { return game.ComputerMoney + game.PlayerMoney + game.PotMoney; }
};

// Every game variable, the cards, the random state and the computer's view alike.
::testing::AssertionResult SameGame(const GameState& a, const GameState& b);
// Every control's visibility and text, the cards' faces and the Cut command alike.
::testing::AssertionResult SameTable(const TableDisplay& a, const TableDisplay& b);

// A fresh temporary working directory holding the ten music files, and a
// table whose current player is "ANN".
class TableTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The match start, as when the lobby opens the table.
  void Open();

  Table t;
  std::unique_ptr<TemporaryWorkingDirectory> dir_;
};

}  // namespace durorave::test
