#pragma once

#include <string>

#include "table/table_context.h"
#include "table/table_controls.h"

namespace durorave {

// What a table window calls: its creation, a control clicked, the stake
// typed, a menu item chosen, the timer. Each ends with the table rendered,
// also when an error ended it. Run each through RunHandler. A click, a menu
// item and the timer first wait for the save that opened the table
// (TableHost::FinishOpeningSave); if it failed, they end with its error.
void TableWindowOpened(TableContext& table);
void ClickControl(TableContext& table, Control control);
void StakeTextEdited(TableContext& table, const std::string& text);
void ChooseMenuItem(TableContext& table, MenuItem item);
void TimerTick(TableContext& table);
// The chance the table waited for has been found (TableContext::Chances).
void ChanceFound(TableContext& table);

// The controls that take a click: BtRunGame, BtDialogFollow, BtRaise, Card1, Card6.
bool IsClickable(Control control);

// The handlers behind them, which leave the rendering to their caller.

// A match starts (the first of a table with its music).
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
// The rounds of this table visit, in a window beside the table.
void HandHistory1Click(TableContext& table);
// The player's statistics over every stored round, this visit's included.
void Statistics1Click(TableContext& table);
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

}  // namespace durorave
