#include "records/player_registry.h"
#include "table/hand_history.h"
#include "table/round_flow.h"
#include "table/table_closing.h"
#include "table/table_screen.h"

namespace durorave {

namespace {

void TurnUpCards(TableDisplay& shown, bool faceUp) {
  for (int p : {2, 3, 4, 5, 7, 8, 9, 10}) shown.CardAt(p).FaceUp = faceUp;
}

// A hidden card cannot be clicked.
void TurnOver(TableDisplay& shown, int position) {
  if (!shown[CardControl(position)].Visible) return;
  shown.CardAt(position).FaceUp = !shown.CardAt(position).FaceUp;
}

}  // namespace

void CutCardClick(TableContext& table) {
  const GameState& game = table.Game;
  // The command is enabled only while the round is set up and nothing is dealt.
  if (!game.RoundOpen || !game.DealReady || game.BetState != BetState::NoExchange ||
      game.Street != 0)
    return;
  TableDisplay& shown = table.Display;
  TurnUpCards(shown, false);
  for (int p = kFirstPosition; p <= kLastPosition; ++p) {
    shown[CardControl(p)].Visible = true;
    RepaintAndPause(table, 100);
    shown[CardControl(p)].Visible = false;
  }
  TurnUpCards(shown, true);
  DealCards(table.Game, shown);
}

void Card1Click(TableContext& table) {
  if (!table.Game.CanFlipComputerHole) return;
  TurnOver(table.Display, 1);
  if (table.Display[Control::Card1].Visible && table.Display.CardAt(1).FaceUp)
    ShowComputerHole(table.History, table.Game);
}

void Card6Click(TableContext& table) {
  if (table.Game.CanFlipPlayerHole) TurnOver(table.Display, 6);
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

}  // namespace durorave
