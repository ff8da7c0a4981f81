#include "table/player_stakes.h"

#include <cstdint>
#include <optional>

#include "rules/hand_evaluation.h"
#include "table/betting_dialogue.h"
#include "table/computer_turn.h"
#include "table/hand_history.h"
#include "table/round_flow.h"
#include "table/stake_number.h"
#include "table/table_screen.h"

namespace durorave {

namespace {

// The computer matches the player's stake; after a pause the next street
// comes by itself.
void ComputerFollowsStake(TableContext& table) {
  GameState& game = table.Game;
  ComputerSays(table, MoveKind::Follow, game.ToFollow, Zh("Game", "好，我跟"));
  MoveToPot(table, game.ComputerMoney, game.ToFollow);
  game.ComputerBetTotal += game.ToFollow;
  game.ToFollow = 0;
  RepaintAndPause(table, 1500);
  FollowAndDeal(table);
}

// A side pays what it owes and stakes x on top, which the other side then owes.
void PayStake(TableContext& table, int32_t& bankroll, int32_t x) {
  GameState& game = table.Game;
  MoveToPot(table, bankroll, game.ToFollow + x);
  game.ToFollow = x;
}

// The computer's raise shown to the player, its words returned: raised back
// over a raise, the player may only follow or fold; over a bet, the player
// may raise once more.
ShownText ShowRaiseBack(TableContext& table, const std::string& amountText) {
  TableDisplay& shown = table.Display;
  shown[Control::BtRaise].Visible = false;
  shown[Control::EdFollowAmount].Visible = false;
  shown[Control::BtDialogFollow].Text = Zh("Game", "跟 $%1").With(amountText);
  shown[Control::BtRunGame].Visible = true;
  return Zh("Game", "我大番你 $%1\r跟唔跟？").With(amountText);
}

ShownText ShowRaiseOfBet(TableContext& table, const std::string& amountText) {
  TableDisplay& shown = table.Display;
  shown[Control::BtDialogFollow].Visible = true;
  shown[Control::BtDialogFollow].Text = Zh("Game", "跟 $%1").With(amountText);
  OfferStake(table, Zh("Game", "再加 $"));
  return Zh("Game", "我大你 $%1\r怕未？").With(amountText);
}

// How the computer's answer to the player's stake moves the exchange on.
struct StakeAnswers {
  MoveKind playerMove;
  BetState stateWhenFollowed;
  BetState stateWhenRaised;
  ShownText (*showRaise)(TableContext& table, const std::string& amountText);
};

constexpr StakeAnswers kRaiseOverBet{MoveKind::Raise, BetState::ComputerFollowedRaise,
                                     BetState::ComputerRaisedBack, ShowRaiseBack};
// Followed, the player keeps the say.
constexpr StakeAnswers kBetWithTheSay{MoveKind::Bet, BetState::PlayerHasSay,
                                      BetState::ComputerRaisedPlayer, ShowRaiseOfBet};

// The player's stake BetAmount is paid; the computer, deciding on what it
// has left after matching it, follows, raises or drops out.
void ComputerAnswersStake(TableContext& table, const StakeAnswers& answers) {
  GameState& game = table.Game;
  AddMove(table.History, table.Game, HandSide::Player, answers.playerMove, game.BetAmount);
  PayStake(table, game.PlayerMoney, game.BetAmount);
  game.Assessment.ComputerAvailable = game.ComputerMoney - game.ToFollow;
  ComputerDecide(game, DecisionMode::AnswerStake);
  if (game.Move.Action == ComputerAction::Follow) {
    game.BetState = answers.stateWhenFollowed;
    ComputerFollowsStake(table);
  } else if (game.Move.Action == ComputerAction::Raise) {
    game.BetState = answers.stateWhenRaised;
    const int32_t b = game.Move.Amount;
    if (ComputerStakes(table, b) == ComputerStake::Everything) return;
    ComputerSays(table, MoveKind::Raise, b, answers.showRaise(table, game.AmountText));
    PayStake(table, game.ComputerMoney, b);
  } else {
    ComputerFolds(table);
  }
}

void RaiseAgain(TableContext& table) {
  GameState& game = table.Game;
  AddMove(table.History, table.Game, HandSide::Player, MoveKind::Raise, game.BetAmount);
  PayStake(table, game.PlayerMoney, game.BetAmount);
  // The computer only follows or drops now; what it can stake is not looked at again.
  ComputerDecide(game, DecisionMode::BetOrDrop);
  if (game.Move.Action == ComputerAction::Follow) {
    game.BetState = BetState::ComputerFollowedRaiseAgain;
    ComputerFollowsStake(table);
  } else {
    ComputerFolds(table);
  }
}

}  // namespace

void BtRaiseClick(TableContext& table) {
  GameState& game = table.Game;
  if (!game.RoundOpen || game.DealReady || game.ComputerAllIn || !PlayerMayStake(game.BetState))
    return;
  EvaluateStreet(game.DealtCards, game.Street, game.Assessment);
  PlayerRaises(table);
}

void PlayerRaises(TableContext& table) {
  const BetState state = table.Game.BetState;
  if (!PlayerMayStake(state)) return;
  if (!CheckStake(table, table.Game.StakeText)) return;
  if (state == BetState::ComputerBet)
    ComputerAnswersStake(table, kRaiseOverBet);
  else if (state == BetState::PlayerHasSay)
    ComputerAnswersStake(table, kBetWithTheSay);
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

  ShownText question;
  if (staked > game.PlayerMoney)
    question = Zh("Game", "下注超越你所有金錢\r\r是否想一次 Show 晒？");
  else if (staked == game.PlayerMoney)
    question = Zh("Game", "下注相等於你所有金錢\r\r是否想一次 Show 晒？");
  else if (x > game.ComputerMoney)
    question = Zh("Game", "下注超越我所有金錢\r\r是否想一次 Show 晒？");
  else
    question = Zh("Game", "下注相等於我所有金錢\r\r是否想一次 Show 晒？");

  // The most both sides can match.
  x = int64_t{game.ComputerMoney} + game.ToFollow > game.PlayerMoney
          ? game.PlayerMoney - game.ToFollow
          : game.ComputerMoney;
  game.BetAmount = x;

  if (!Ask(table, MessageKind::Confirmation, question)) return false;
  AddMove(table.History, table.Game, HandSide::Player, MoveKind::AllIn, x);
  ComputerDecide(game, DecisionMode::BetOrDrop);
  if (game.Move.Action == ComputerAction::Follow) {
    ComputerSays(table, MoveKind::Follow, x, Zh("Game", "好，我跟"));
    RepaintAndPause(table, 1500);
    ShowAll(table, x);
  } else {
    ComputerFolds(table);
  }
  return false;
}

}  // namespace durorave
