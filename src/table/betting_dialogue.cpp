#include "table/betting_dialogue.h"

#include <algorithm>

#include "table/computer_turn.h"
#include "table/money_display.h"

namespace durorave {

namespace {

// The word before 面 is U+2037E, a Hong Kong supplementary character.
const std::string kPotWord = "\U0002037E面 $";

void HideAnswerControls(TableWindow& window) {
  window.SetVisible(Control::BtDialogFollow, false);
  window.SetVisible(Control::BtRaise, false);
  window.SetVisible(Control::EdFollowAmount, false);
}

void ShowMainButton(TableWindow& window, const std::string& caption) {
  window.SetVisible(Control::BtRunGame, true);
  window.SetText(Control::BtRunGame, caption);
}

}  // namespace

void SetAmountText(GameState& game, int32_t amount) {
  game.AmountText = std::to_string(amount).substr(0, 6);
}

void MoveToPot(TableContext& table, int32_t& bankroll, int32_t amount) {
  bankroll -= amount;
  table.Game.PotMoney += amount;
  ShowMoney(table.Game, table.Window);
}

void OfferStake(TableWindow& window, const std::string& raiseCaption) {
  window.SetVisible(Control::BtRaise, true);
  window.SetText(Control::BtRaise, raiseCaption);
  window.SetVisible(Control::EdFollowAmount, true);
  window.SetText(Control::EdFollowAmount, "");
  ShowMainButton(window, "退出此局");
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
  TableWindow& window = table.Window;
  game.Assessment.ComputerAvailable = game.ComputerMoney;
  ComputerDecide(game, DecisionMode::BetOrDrop);
  if (game.Move.Action != ComputerAction::Follow) {
    ComputerFolds(table);
    return;
  }
  game.BetState = BetState::ComputerBet;
  const int32_t a = game.Move.Amount;
  if (ComputerStakes(table, a) == ComputerStake::Everything) return;
  window.SetText(Control::LabelMessg, "我下注 $" + game.AmountText + "\r輪到你");
  window.SetText(Control::BtDialogFollow, "跟 $" + game.AmountText);
  window.SetVisible(Control::BtDialogFollow, true);
  OfferStake(window, "加注 $");
  game.DealReady = false;

  MoveToPot(table, game.ComputerMoney, a);
  game.ToFollow = a;
}

void PlayerHasSay(TableContext& table) {
  GameState& game = table.Game;
  TableWindow& window = table.Window;
  game.BetState = BetState::PlayerHasSay;
  window.SetText(Control::LabelMessg, "你話事\r下注多少？");
  window.SetVisible(Control::BtDialogFollow, false);
  OfferStake(window, "下注 $");
  game.DealReady = false;
}

void ComputerStakesAll(TableContext& table, int32_t amount) {
  GameState& game = table.Game;
  TableWindow& window = table.Window;
  window.SetText(Control::LabelMessg, "一次 Show 晒\r有冇膽跟？");
  window.SetVisible(Control::BtDialogFollow, true);
  window.SetText(Control::BtDialogFollow, "跟 $" + std::to_string(amount));
  window.SetVisible(Control::BtRaise, false);
  window.SetVisible(Control::EdFollowAmount, false);
  ShowMainButton(window, "退出此局");
  game.DealReady = false;

  MoveToPot(table, game.ComputerMoney, amount + game.ToFollow);
  game.ComputerAllIn = true;
}

void ComputerFolds(TableContext& table) {
  GameState& game = table.Game;
  TableWindow& window = table.Window;
  SetAmountText(game, game.PotMoney);
  window.SetText(Control::LabelMessg, "唔跟啦\r" + kPotWord + game.AmountText + " 都歸你");
  HideAnswerControls(window);
  ShowMainButton(window, "OK");
  game.ComputerWinnings = 0;
  game.PlayerWinnings = game.PotMoney;
  game.RoundOpen = false;
  game.CanFlipComputerHole = true;
  game.BetState = BetState::NoExchange;
  game.LastWinner = Winner::Player;
}

void PlayerFolds(TableContext& table) {
  GameState& game = table.Game;
  TableWindow& window = table.Window;
  SetAmountText(game, game.PotMoney);
  window.SetText(Control::LabelMessg,
                 "走得快，算你知機\r" + kPotWord + game.AmountText + " 都歸我");
  HideAnswerControls(window);
  ShowMainButton(window, "玩下一局");
  game.ComputerWinnings = game.PotMoney;
  game.PlayerWinnings = 0;
  game.LastWinner = Winner::Computer;
  game.CanFlipComputerHole = true;
  game.BetState = BetState::NoExchange;
}

void AnnounceResult(TableContext& table, HandOrder result) {
  GameState& game = table.Game;
  TableWindow& window = table.Window;
  SetAmountText(game, game.PotMoney);
  if (result == HandOrder::FirstHigher) {
    window.SetText(Control::LabelMessg, "哈哈哈……\r" + kPotWord + game.AmountText + " 全歸我");
    game.ComputerWinnings = game.PotMoney;
    game.PlayerWinnings = 0;
    game.LastWinner = Winner::Computer;
  } else if (result == HandOrder::SecondHigher) {
    window.SetText(Control::LabelMessg, "哎唷，可惜\r" + kPotWord + game.AmountText + " 都歸你");
    game.ComputerWinnings = 0;
    game.PlayerWinnings = game.PotMoney;
    game.LastWinner = Winner::Player;
  } else {
    window.SetText(Control::LabelMessg,
                   "難得一見，打成和局\r" + kPotWord + game.AmountText + " 平分");
    // The odd dollar of a split goes to the computer.
    game.PlayerWinnings = game.PotMoney / 2;
    game.ComputerWinnings = game.PotMoney - game.PlayerWinnings;
  }
  HideAnswerControls(window);
  ShowMainButton(window, "OK");
  game.RoundOpen = false;
}

}  // namespace durorave
