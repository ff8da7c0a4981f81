#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lobby/lobby_table_host.h"
#include "records/player_record.h"
#include "sim/fixed_clock.h"
#include "sim/recording_lobby_window.h"
#include "sim/recording_media_player.h"
#include "support/temporary_directory.h"
#include "table/game_state.h"
#include "ui/table_form.h"

namespace durorave::test {

// Seeds, as times of day, whose first round goes a known way.
inline constexpr int64_t kComputerBetsFirst = 45296790;
inline constexpr int64_t kPlayerSaysAndComputerFollows = 45296793;
inline constexpr int64_t kComputerStakesAllFirst = 45296794;

// The table window for the player "ANN", in a fresh working directory that
// holds the tunes, with a recording media player and a fixed clock. Pauses
// do not wait: they call duringPause instead. Questions are answered from
// `answers` (No when it is empty) unless realBoxes is set.
class TableWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The window as loaded, before the match start.
  TableForm& Create(int64_t seed = kComputerBetsFirst);
  // Created, the match started, shown on the screen.
  TableForm& Open(int64_t seed = kComputerBetsFirst);

  // A left click at the middle of a control, as the mouse makes it.
  void Click(Control control);
  // Keys typed into the stake box, after a click into it.
  void TypeStake(const QString& text);
  void PressEnter();
  void Choose(MenuItem item);

  std::string Text(Control control) const { return form->Text(control); }
  bool Shown(Control control) const { return form->IsVisible(control); }
  QWidget* Widget(Control control) const { return form->Widget(control); }

  // Events of the media player and the lobby, in order.
  std::vector<Event> events;
  std::deque<bool> answers;
  std::vector<std::pair<MessageKind, std::string>> asked;
  std::vector<std::string> errors;
  std::vector<int> pauses;
  std::function<void(int)> duringPause;
  bool realBoxes = false;

  std::unique_ptr<TemporaryWorkingDirectory> dir;
  GameState game;
  PlayerRegistry registry;
  RecordingLobbyWindow lobby;
  LobbyTableHost host{lobby};
  RecordingMediaPlayer player;
  std::unique_ptr<FixedClock> clock;
  std::unique_ptr<TableForm> form;
};

// Runs answer on the next modal box once it shows, from the event loop.
void WhenModalShows(std::function<void(QWidget*)> answer);

}  // namespace durorave::test

QT_BEGIN_NAMESPACE
// Readable failure messages for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
