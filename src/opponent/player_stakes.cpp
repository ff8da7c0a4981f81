#include "opponent/player_stakes.h"

#include <algorithm>

#include "opponent/betting_dialogue.h"
#include "opponent/computer_decision.h"
#include "opponent/money_display.h"
#include "opponent/stake_number.h"
#include "rules/hand_evaluation.h"
#include "table/round_flow.h"

namespace durorave {

namespace {

// The computer matches the player's stake; after a pause the next street
// comes by itself.
void ComputerFollowsStake(TableContext& table) {
  GameState& game = table.Game;
  table.Window.SetText(Control::LabelMessg, "好，我跟");
  game.ComputerMoney -= game.ToFollow;
  game.PotMoney += game.ToFollow;
  game.ComputerBetTotal += game.ToFollow;
  game.ToFollow = 0;
  ShowMoney(game, table.Window);
  table.Window.RepaintAndPause(1500);
  FollowAndDeal(table);
}

// The computer's raise b, or staking everything when b reaches either bankroll.
// Returns false when it staked everything.
bool ComputerRaises(TableContext& table, int32_t b) {
  GameState& game = table.Game;
  if (b >= game.Assessment.ComputerAvailable || b >= game.PlayerMoney) {
    game.BetAmount = std::min(game.Assessment.ComputerAvailable, game.PlayerMoney);
    ComputerStakesAll(table, game.BetAmount);
    return false;
  }
  game.BetAmount = b;
  game.ComputerBetTotal += b;
  SetAmountText(game, b);
  return true;
}

void PayRaise(TableContext& table, int32_t b) {
  GameState& game = table.Game;
  game.ComputerMoney -= b + game.ToFollow;
  game.PotMoney += b + game.ToFollow;
  game.ToFollow = b;
  ShowMoney(game, table.Window);
}

// The player's stake x on top of what is owed; shown at once, so that the
// display is right even when the computer then drops out.
void PayStake(TableContext& table, int32_t x) {
  GameState& game = table.Game;
  game.PlayerMoney -= game.ToFollow + x;
  game.PotMoney += game.ToFollow + x;
  game.ToFollow = x;
  ShowMoney(game, table.Window);
}

void RaiseOverBet(TableContext& table) {
  GameState& game = table.Game;
  TableWindow& window = table.Window;
  PayStake(table, game.BetAmount);
  game.Assessment.ComputerAvailable = game.ComputerMoney - game.ToFollow;
  ComputerDecide(game, 3);
  if (game.Move.Action == Follow) {
    game.BetState = 5;
    ComputerFollowsStake(table);
  } else if (game.Move.Action == Raise) {
    game.BetState = 2;
    const int32_t b = game.Move.Amount;
    if (!ComputerRaises(table, b)) return;
    window.SetText(Control::LabelMessg, "我大番你 $" + game.AmountText + "\r跟唔跟？");
    window.SetVisible(Control::BtRaise, false);
    window.SetVisible(Control::EdFollowAmount, false);
    window.SetText(Control::BtDialogFollow, "跟 $" + game.AmountText);
    window.SetVisible(Control::BtRunGame, true);
    PayRaise(table, b);
  } else {
    ComputerFolds(table);
  }
}

void BetWithTheSay(TableContext& table) {
  GameState& game = table.Game;
  TableWindow& window = table.Window;
  // Nothing is owed when the player has the say.
  game.PlayerMoney -= game.BetAmount;
  game.PotMoney += game.BetAmount;
  ShowMoney(game, window);
  game.ToFollow = game.BetAmount;
  game.Assessment.ComputerAvailable = game.ComputerMoney - game.ToFollow;
  ComputerDecide(game, 3);
  if (game.Move.Action == Follow) {
    ComputerFollowsStake(table);
  } else if (game.Move.Action == Raise) {
    game.BetState = 4;
    const int32_t b = game.Move.Amount;
    if (!ComputerRaises(table, b)) return;
    window.SetText(Control::LabelMessg, "我大你 $" + game.AmountText + "\r怕未？");
    window.SetVisible(Control::BtDialogFollow, true);
    window.SetText(Control::BtDialogFollow, "跟 $" + game.AmountText);
    window.SetVisible(Control::BtRaise, true);
    window.SetText(Control::BtRaise, "再加 $");
    window.SetVisible(Control::EdFollowAmount, true);
    window.SetText(Control::EdFollowAmount, "");
    window.SetVisible(Control::BtRunGame, true);
    PayRaise(table, b);
  } else {
    ComputerFolds(table);
  }
}

void RaiseAgain(TableContext& table) {
  GameState& game = table.Game;
  PayStake(table, game.BetAmount);
  // The computer only follows or drops now; what it can stake is not looked at again.
  ComputerDecide(game, 2);
  if (game.Move.Action == Follow) {
    game.BetState = 6;
    ComputerFollowsStake(table);
  } else {
    ComputerFolds(table);
  }
}

}  // namespace

void BtRaiseClick(TableContext& table) {
  GameState& game = table.Game;
  const bool mayStake = game.BetState == 1 || game.BetState == 3 || game.BetState == 4;
  if (!game.RoundOpen || game.DealReady || game.ComputerAllIn || !mayStake) return;
  EvaluateStreet(game.DealtCards, game.Street, game.Assessment);
  PlayerRaises(table);
}

void PlayerRaises(TableContext& table) {
  const int32_t state = table.Game.BetState;
  if (state != 1 && state != 3 && state != 4) return;
  if (!CheckStake(table, table.Window.Text(Control::EdFollowAmount))) return;
  if (state == 1)
    RaiseOverBet(table);
  else if (state == 3)
    BetWithTheSay(table);
  else
    RaiseAgain(table);
}

bool CheckStake(TableContext& table, const std::string& text) {
  GameState& game = table.Game;
  const std::optional<int32_t> number = ReadStakeNumber(text);
  if (!number) return false;
  int32_t x = *number;
  game.BetAmount = x;
  if (x < 1) return false;
  // Any int32 reads as a stake; added to what is owed it may not fit.
  const int64_t staked = int64_t{x} + game.ToFollow;
  if (staked < game.PlayerMoney && x < game.ComputerMoney) return true;

  std::string question;
  if (staked > game.PlayerMoney)
    question = "下注超越你所有金錢\r\r是否想一次 Show 晒？";
  else if (staked == game.PlayerMoney)
    question = "下注相等於你所有金錢\r\r是否想一次 Show 晒？";
  else if (x > game.ComputerMoney)
    question = "下注超越我所有金錢\r\r是否想一次 Show 晒？";
  else
    question = "下注相等於我所有金錢\r\r是否想一次 Show 晒？";

  // The most both sides can match.
  x = int64_t{game.ComputerMoney} + game.ToFollow > game.PlayerMoney
          ? game.PlayerMoney - game.ToFollow
          : game.ComputerMoney;
  game.BetAmount = x;

  if (!table.Window.Ask(MessageKind::Confirmation, question)) return false;
  ComputerDecide(game, 2);
  if (game.Move.Action == Follow) {
    table.Window.SetText(Control::LabelMessg, "好，我跟");
    table.Window.RepaintAndPause(1500);
    ShowAll(table, x);
  } else {
    ComputerFolds(table);
  }
  return false;
}

}  // namespace durorave
