#pragma once

#include "table/table_context.h"
#include "table/table_controls.h"

namespace durorave {

// Everything a table window may ask of the game: its creation, a control
// clicked, a menu item chosen, the timer. Run each through RunHandler.

// The window has been created: the first match starts (music with it).
void StartMatch(TableContext& table);

// The main button: sets up a round, folds, or takes the antes / collects the
// player's follow and deals the next street or runs the showdown.
void BtRunGameClick(TableContext& table);
// The follow button; does nothing unless the player has a bet or raise to follow.
void BtDialogFollowClick(TableContext& table);
// The raise button: the computer looks one street ahead, then the typed
// stake is played. Does nothing unless the player may stake.
void BtRaiseClick(TableContext& table);
// Turns the computer's hole card over, once either side has folded.
void Card1Click(TableContext& table);
// Turns the player's hole card over, from the first round set-up of a match on.
void Card6Click(TableContext& table);

// The cut: the ten places flash their backs one after another, then all ten
// cards are dealt again. Only between a round's set-up and its first deal.
void CutCardClick(TableContext& table);
void PlayerRecClick(TableContext& table);
// Leaving mid-match counts as a lost match; asks first.
void Exit1Click(TableContext& table);
void Mini1Click(TableContext& table);
void Max1Click(TableContext& table);
// Music &1 .. Music 1&0 by track 1..10.
void MusicItemClick(TableContext& table, int track);
void MusicRandom1Click(TableContext& table);
void NoMusic1Click(TableContext& table);
void HowToPlay1Click(TableContext& table);
void AboutDurorave1Click(TableContext& table);

// Timer1, once a second: starts the next track when one has ended.
void MusicTimerTick(TableContext& table);

// The controls that take a click: BtRunGame, BtDialogFollow, BtRaise, Card1, Card6.
bool IsClickable(Control control);
// A click on one of those controls; any other does nothing.
void ClickControl(TableContext& table, Control control);
void ChooseMenuItem(TableContext& table, MenuItem item);

}  // namespace durorave
