// The table window for one benchmark player, its first round dealt.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <string>

#include "lobby/lobby_table_host.h"
#include "platform/fixed_clock.h"
#include "records/player_record.h"
#include "sim/recording_lobby_window.h"
#include "sim/recording_media_player.h"
#include "table/game_state.h"
#include "table/table_controls.h"
#include "ui/table_form.h"
#include "ui/window_effects.h"

namespace durorave {

// A seed whose first deal leaves the computer's bet on the table.
constexpr int64_t kComputerBetsFirst = 45296790;

// The table for one player, the first round dealt: cards, chips and captions
// showing; maximized, on the screen the platform has, when asked.
struct DealtTable {
  explicit DealtTable(bool maximized = false) {
    QDir::setCurrent(dir.path());
    registry.PlayerRecs[kCurrentPlayerSlot].Name.Assign("BENCH");
    lobby.onEvent = [](Event) {};
    player.onEvent = [](Event) {};
    lobbyState.ChosenName = "BENCH";
    form = std::make_unique<TableForm>(game, registry, host, clock, player, quiet);
    form->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    form->StartMatch();
    if (maximized)
      form->showMaximized();
    else
      form->show();
    QApplication::processEvents();
    // "開始牌局", then "派牌 $5": the antes taken and the first cards dealt.
    for (int press = 0; press < 2; ++press) {
      form->findChild<QPushButton*>(QStringLiteral("BtRunGame"))->click();
      QApplication::processEvents();
    }
  }

  QTemporaryDir dir;
  GameState game;
  PlayerRegistry registry;
  LobbyState lobbyState;
  LobbyDisplay lobbyShown;
  RecordingLobbyWindow lobby;
  LobbyTableHost host{lobbyState, lobbyShown, lobby};
  // No boxes, no waits: a question is answered Yes (another match, everything staked).
  struct : WindowEffects {
    bool Ask(QWidget*, MessageKind, const std::string&) override { return true; }
    void ShowMessage(QWidget*, MessageKind, const std::string&) override {}
    void RunDialog(QDialog&) override {}
    void Sleep(int) override {}
  } quiet;
  RecordingMediaPlayer player;
  FixedClock clock{kComputerBetsFirst};
  std::unique_ptr<TableForm> form;
};

// Runs the benchmarks asked for on Qt's offscreen platform unless another
// is named.
inline int RunOffscreenBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace durorave
