#include "table/betting_dialogue.h"

#include <algorithm>

#include "table/computer_turn.h"
#include "table/hand_history.h"
#include "table/money_display.h"
#include "table/round_keeping.h"

namespace durorave {

namespace {

// The pot's word 𠍾面 begins with U+2037E, a Hong Kong supplementary character.

void HideAnswerControls(TableDisplay& shown) {
  shown[Control::BtDialogFollow].Visible = false;
  shown[Control::BtRaise].Visible = false;
  shown[Control::EdFollowAmount].Visible = false;
}

void ShowMainButton(TableDisplay& shown, const ShownText& caption) {
  shown[Control::BtRunGame].Visible = true;
  shown[Control::BtRunGame].Text = caption;
}

}  // namespace

void SetAmountText(GameState& game, int32_t amount) {
  game.AmountText = std::to_string(amount).substr(0, 6);
}

void MoveToPot(TableContext& table, int32_t& bankroll, int32_t amount) {
  bankroll -= amount;
  table.Game.PotMoney += amount;
  ShowMoney(table.Game, table.Display);
  SettleMove(table.History, table.Game,
             &bankroll == &table.Game.PlayerMoney ? HandSide::Player : HandSide::Computer);
}

void ComputerSays(TableContext& table, MoveKind move, int32_t amount, const ShownText& words) {
  table.Display[Control::LabelMessg].Text = words;
  AddMove(table.History, table.Game, HandSide::Computer, move, amount, words);
}

void OfferStake(TableContext& table, const ShownText& raiseCaption) {
  TableDisplay& shown = table.Display;
  table.Game.StakeText.clear();
  shown[Control::BtRaise].Visible = true;
  shown[Control::BtRaise].Text = raiseCaption;
  shown[Control::EdFollowAmount].Visible = true;
  shown[Control::EdFollowAmount].Text = Plain(table.Game.StakeText);
  ShowMainButton(shown, Zh("Game", "退出此局"));
}

ComputerStake ComputerStakes(TableContext& table, int32_t amount) {
  GameState& game = table.Game;
  if (amount >= game.Assessment.ComputerAvailable || amount >= game.PlayerMoney) {
    game.BetAmount = std::min(game.Assessment.ComputerAvailable, game.PlayerMoney);
    ComputerStakesAll(table, game.BetAmount);
    return ComputerStake::Everything;
  }
  game.BetAmount = amount;
  game.ComputerBetTotal += amount;
  SetAmountText(game, amount);
  return ComputerStake::AsProposed;
}

void ComputerBets(TableContext& table) {
  GameState& game = table.Game;
  TableDisplay& shown = table.Display;
  game.Assessment.ComputerAvailable = game.ComputerMoney;
  ComputerDecide(game, DecisionMode::BetOrDrop);
  if (game.Move.Action != ComputerAction::Follow) {
    ComputerFolds(table);
    return;
  }
  game.BetState = BetState::ComputerBet;
  const int32_t a = game.Move.Amount;
  if (ComputerStakes(table, a) == ComputerStake::Everything) return;
  shown[Control::BtDialogFollow].Text = Zh("Game", "跟 $%1").With(game.AmountText);
  shown[Control::BtDialogFollow].Visible = true;
  OfferStake(table, Zh("Game", "加注 $"));
  game.DealReady = false;
  ComputerSays(table, MoveKind::Bet, a, Zh("Game", "我下注 $%1\r輪到你").With(game.AmountText));

  MoveToPot(table, game.ComputerMoney, a);
  game.ToFollow = a;
}

void PlayerHasSay(TableContext& table) {
  GameState& game = table.Game;
  TableDisplay& shown = table.Display;
  game.BetState = BetState::PlayerHasSay;
  shown[Control::LabelMessg].Text = Zh("Game", "你話事\r下注多少？");
  shown[Control::BtDialogFollow].Visible = false;
  OfferStake(table, Zh("Game", "下注 $"));
  game.DealReady = false;
}

void ComputerStakesAll(TableContext& table, int32_t amount) {
  GameState& game = table.Game;
  TableDisplay& shown = table.Display;
  shown[Control::BtDialogFollow].Visible = true;
  shown[Control::BtDialogFollow].Text = Zh("Game", "跟 $%1").With(std::to_string(amount));
  shown[Control::BtRaise].Visible = false;
  shown[Control::EdFollowAmount].Visible = false;
  ShowMainButton(shown, Zh("Game", "退出此局"));
  game.DealReady = false;
  ComputerSays(table, MoveKind::AllIn, amount, Zh("Game", "一次 Show 晒\r有冇膽跟？"));

  MoveToPot(table, game.ComputerMoney, amount + game.ToFollow);
  game.ComputerAllIn = true;
}

void ComputerFolds(TableContext& table) {
  GameState& game = table.Game;
  TableDisplay& shown = table.Display;
  SetAmountText(game, game.PotMoney);
  const ShownText words = Zh("Game", "唔跟啦\r𠍾面 $%1 都歸你").With(game.AmountText);
  shown[Control::LabelMessg].Text = words;
  HideAnswerControls(shown);
  ShowMainButton(shown, Zh("Game", "OK"));
  game.ComputerWinnings = 0;
  game.PlayerWinnings = game.PotMoney;
  game.RoundOpen = false;
  game.CanFlipComputerHole = true;
  game.BetState = BetState::NoExchange;
  game.LastWinner = Winner::Player;
  AddMove(table.History, table.Game, HandSide::Computer, MoveKind::Fold, 0);
  EndRound(table.History, game, RoundResult::ComputerFolded, words);
  KeepDecidedRound(table);
}

void PlayerFolds(TableContext& table) {
  GameState& game = table.Game;
  TableDisplay& shown = table.Display;
  SetAmountText(game, game.PotMoney);
  const ShownText words = Zh("Game", "走得快，算你知機\r𠍾面 $%1 都歸我").With(game.AmountText);
  shown[Control::LabelMessg].Text = words;
  HideAnswerControls(shown);
  ShowMainButton(shown, Zh("Game", "玩下一局"));
  game.ComputerWinnings = game.PotMoney;
  game.PlayerWinnings = 0;
  game.LastWinner = Winner::Computer;
  game.CanFlipComputerHole = true;
  game.BetState = BetState::NoExchange;
  AddMove(table.History, table.Game, HandSide::Player, MoveKind::Fold, 0);
  EndRound(table.History, game, RoundResult::PlayerFolded, words);
  KeepDecidedRound(table);
}

void AnnounceResult(TableContext& table, HandOrder result) {
  GameState& game = table.Game;
  TableDisplay& shown = table.Display;
  SetAmountText(game, game.PotMoney);
  ShownText words;
  if (result == HandOrder::FirstHigher) {
    words = Zh("Game", "哈哈哈……\r𠍾面 $%1 全歸我").With(game.AmountText);
    game.ComputerWinnings = game.PotMoney;
    game.PlayerWinnings = 0;
    game.LastWinner = Winner::Computer;
  } else if (result == HandOrder::SecondHigher) {
    words = Zh("Game", "哎唷，可惜\r𠍾面 $%1 都歸你").With(game.AmountText);
    game.ComputerWinnings = 0;
    game.PlayerWinnings = game.PotMoney;
    game.LastWinner = Winner::Player;
  } else {
    words = Zh("Game", "難得一見，打成和局\r𠍾面 $%1 平分").With(game.AmountText);
    // The odd dollar of a split goes to the computer.
    game.PlayerWinnings = game.PotMoney / 2;
    game.ComputerWinnings = game.PotMoney - game.PlayerWinnings;
  }
  shown[Control::LabelMessg].Text = words;
  HideAnswerControls(shown);
  ShowMainButton(shown, Zh("Game", "OK"));
  game.RoundOpen = false;
  const RoundResult decided = result == HandOrder::FirstHigher    ? RoundResult::ComputerWins
                              : result == HandOrder::SecondHigher ? RoundResult::PlayerWins
                                                                  : RoundResult::Tie;
  EndRound(table.History, game, decided, words);
  KeepDecidedRound(table);
}

}  // namespace durorave
