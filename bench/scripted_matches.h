#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "lobby/lobby_table_host.h"
#include "platform/clock.h"
#include "records/player_record.h"
#include "sim/recording_lobby_window.h"
#include "sim/recording_media_player.h"
#include "sim/recording_table_window.h"
#include "table/game_state.h"
#include "table/hand_history.h"
#include "table/table_context.h"
#include "table/table_layout.h"
#include "table/table_screen.h"

namespace durorave::bench {

// A new time of day at every match start, so that no two matches deal alike.
class SteppingClock : public Clock {
 public:
  int64_t TimeOfDayMs() override { return now_ = (now_ + 7919) % 86400000; }

 private:
  int64_t now_ = 0;
};

// The computer against a player who always follows, bets the stake on the
// box whenever it has the say, and stakes everything when asked. Every match
// is played to a bankruptcy; the next one starts at once.
class ScriptedMatches {
 public:
  explicit ScriptedMatches(const char* stake) : stake_(stake) {
    // The stand-ins keep nothing: only the game's own work is measured.
    window_.onEvent = [](Event) {};
    lobby_.onEvent = [](Event) {};
    player_.onEvent = [](Event) {};
    window_.answerer = [](MessageKind, const std::string&) { return true; };
    lobbyState_.ChosenName = "BENCH";
    // The music starts at a table's first match only; the bench keeps it
    // out of every match.
    game_.MatchNumber = 1;
    StartMatch(table_);
  }

  // Plays on until the match now running has ended; returns its clicks.
  int64_t PlayMatch() {
    // No player sits through this many matches at one table: the history
    // keeps the match being played, so that memory stays flat.
    if (history_.Matches.size() > 1)
      history_.Matches.erase(history_.Matches.begin(), history_.Matches.end() - 1);
    const int32_t match = game_.MatchNumber;
    int64_t clicks = 0;
    while (game_.MatchNumber == match) {
      Click();
      if (++clicks > 10'000'000) throw std::runtime_error("a match that never ends");
    }
    return clicks;
  }

  // Rounds dealt so far, counted at each round's set-up.
  int64_t Rounds() const { return rounds_; }
  int32_t Money() const { return game_.ComputerMoney + game_.PlayerMoney + game_.PotMoney; }
  // The match being played and the one before it, round by round.
  const HandHistory& History() const { return history_; }

 private:
  void Click() {
    const BetState state = game_.BetState;
    if (!game_.RoundOpen) ++rounds_;
    if (shown_[Control::BtRaise].Visible && state == BetState::PlayerHasSay) {
      StakeTextEdited(table_, stake_);
      BtRaiseClick(table_);
    } else if (shown_[Control::BtDialogFollow].Visible && PlayerOwes(state)) {
      BtDialogFollowClick(table_);
    } else {
      BtRunGameClick(table_);
    }
  }

  const char* stake_;
  int64_t rounds_ = 0;
  GameState game_;
  PlayerRegistry registry_;
  TableDisplay shown_ = TableAsLoaded();
  HandHistory history_;
  RecordingTableWindow window_;
  LobbyState lobbyState_;
  LobbyDisplay lobbyShown_;
  RecordingLobbyWindow lobby_;
  LobbyTableHost host_{lobbyState_, lobbyShown_, lobby_};
  RecordingMediaPlayer player_;
  SteppingClock clock_;
  TableContext table_{game_, shown_,  history_, registry_,  window_,
                      host_, player_, clock_,   {1024, 768}};
};

}  // namespace durorave::bench
