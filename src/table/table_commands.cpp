#include "records/player_registry.h"
#include "table/cards_shown.h"
#include "table/hand_history.h"
#include "table/round_flow.h"
#include "table/round_keeping.h"
#include "table/table_closing.h"
#include "table/table_screen.h"

namespace durorave {

namespace {

// A hole card not on the table cannot be clicked.
void TurnOver(TableContext& table, bool& holeUp) {
  if (table.Game.Cards.Streets == 0) return;
  holeUp = !holeUp;
  ShowCards(table.Game, table.Display);
}

}  // namespace

void CutCardClick(TableContext& table) {
  const GameState& game = table.Game;
  // The command is enabled only while the round is set up and nothing is dealt.
  if (!game.RoundOpen || !game.DealReady || game.BetState != BetState::NoExchange ||
      game.Street != 0)
    return;
  // The cut is only shown: each card in turn lies face down on the empty
  // table; then the table is as the game left it.
  TableDisplay& shown = table.Display;
  for (int p : {2, 3, 4, 5, 7, 8, 9, 10}) shown.CardAt(p).FaceUp = false;
  for (int p = kFirstPosition; p <= kLastPosition; ++p) {
    shown[CardControl(p)].Visible = true;
    RepaintAndPause(table, 100);
    shown[CardControl(p)].Visible = false;
  }
  ShowCards(game, shown);
  DealCards(table.Game, shown);
}

void Card1Click(TableContext& table) {
  CardsOnTable& cards = table.Game.Cards;
  if (!table.Game.CanFlipComputerHole) return;
  TurnOver(table, cards.ComputerHoleUp);
  if (cards.Streets == 0 || !cards.ComputerHoleUp) return;
  const HistoryRound* round = LastRound(table.History);
  const bool seenBefore = round && round->ComputerHole;
  ShowComputerHole(table.History, table.Game);
  if (!seenBefore) KeepDecidedRound(table);
}

void Card6Click(TableContext& table) {
  if (table.Game.CanFlipPlayerHole) TurnOver(table, table.Game.Cards.PlayerHoleUp);
}

void Exit1Click(TableContext& table) {
  if (!Ask(table, MessageKind::Warning, Zh("Game", "中途離場，棄權當輸\r\r真的要走?"))) return;
  PlayerLoss(table.Registry, kCurrentPlayerSlot);
  CloseTable(table);
}

void PlayerRecClick(TableContext& table) {
  table.Window.ShowRecordView(RecordViewRanking(table.Registry));
}

void Mini1Click(TableContext& table) { table.Window.MinimizeApplication(); }

void Max1Click(TableContext& table) { table.Window.SetMaximized(true); }

void HowToPlay1Click(TableContext& table) { table.Window.ShowHelpContents(); }

void AboutDurorave1Click(TableContext& table) { table.Window.ShowAboutBox(); }

void HandHistory1Click(TableContext& table) { table.Window.ShowHandHistory(table.History); }

void Statistics1Click(TableContext& table) {
  table.Window.ShowStatistics(
      {.PlayerName = table.History.PlayerName, .AtTable = true, .Unplayed = false});
}

}  // namespace durorave
