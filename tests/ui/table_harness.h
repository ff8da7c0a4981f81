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

#include "lobby/lobby_display.h"
#include "lobby/lobby_state.h"
#include "lobby/lobby_table_host.h"
#include "platform/fixed_clock.h"
#include "records/player_record.h"
#include "sim/recording_lobby_window.h"
#include "sim/recording_media_player.h"
#include "support/temporary_directory.h"
#include "table/game_state.h"
#include "ui/table_form.h"
#include "ui/window_effects.h"

class QAction;

namespace durorave {
class CardWidget;
class ScalingTableArea;
}  // namespace durorave

namespace durorave::test {

// Seeds, as times of day, whose first round goes a known way.
inline constexpr int64_t kComputerBetsFirst = 45296790;
inline constexpr int64_t kPlayerSaysAndComputerFollows = 45296793;
inline constexpr int64_t kComputerStakesAllFirst = 45296794;

// The table window for the player "ANN", in a fresh working directory that
// holds the tunes, with a recording media player and a fixed clock. Pauses
// do not wait: they call duringPause instead. Questions are answered from
// `answers` (No when it is empty) unless realBoxes is set.
class TableWindowTest : public ::testing::Test, protected WindowEffects {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The window as loaded, before the match start; its boxes, dialogs and
  // waits go to effects, by default to this test's records below.
  TableForm& Create(int64_t seed = kComputerBetsFirst, WindowEffects* effects = nullptr);
  // Created, the match started, shown on the screen.
  TableForm& Open(int64_t seed = kComputerBetsFirst);

  // A left click at the middle of a control, as the mouse makes it.
  void Click(Control control);
  // Keys typed into the stake box, after a click into it.
  void TypeStake(const QString& text);
  void PressEnter();
  void Choose(MenuItem item);

  // The window's parts, found by their names in the layout.
  QWidget* Widget(Control control) const;
  CardWidget* Card(int position) const;
  QAction* Action(MenuItem item) const;
  ScalingTableArea* Felt() const;
  QWidget* Surface() const;
  QMenuBar* MenuBar() const;
  // What a control shows, line breaks written as the game writes them.
  std::string Text(Control control) const;
  // The control's own shown-or-hidden flag.
  bool Shown(Control control) const { return !Widget(control)->isHidden(); }
  bool FaceUp(int position) const;

  // Events of the media player and the lobby, in order.
  std::vector<Event> events;
  std::deque<bool> answers;
  std::vector<std::pair<MessageKind, std::string>> asked;
  std::vector<std::string> errors;
  std::vector<int> pauses;
  std::function<void(int)> duringPause;
  // Called with each error box's text, and each dialog the table runs
  // (record view, About box) instead of running it.
  std::function<void(const std::string&)> onError;
  std::function<void(QDialog&)> onDialog;
  bool realBoxes = false;
  // What the file dialog answers (empty: cancelled), and where it was asked
  // to start each time.
  QString saveAs;
  std::vector<QString> savesAsked;
  // The table has closed for good.
  bool released = false;

  std::unique_ptr<TemporaryWorkingDirectory> dir;
  GameState game;
  PlayerRegistry registry;
  LobbyState lobbyState;
  LobbyDisplay lobbyShown;
  RecordingLobbyWindow lobby;
  LobbyTableHost host{lobbyState, lobbyShown, lobby};
  RecordingMediaPlayer player;
  std::unique_ptr<FixedClock> clock;
  std::unique_ptr<TableForm> form;

  // The table's boxes, dialogs and waits, recorded instead.
  bool Ask(QWidget* over, MessageKind kind, const std::string& text) override;
  void ShowMessage(QWidget* over, MessageKind kind, const std::string& text) override;
  void RunDialog(QDialog& dialog) override;
  QString SaveFileName(QWidget* over, const QString& title, const QString& suggested) override;
  void Sleep(int ms) override;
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
