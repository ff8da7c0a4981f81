#pragma once

#include <cstdint>
#include <string>

#include "rules/street_assessment.h"
#include "table/hand_history.h"
#include "table/table_context.h"

namespace durorave {

// AmountText := the decimal text of amount, at most 6 characters.
void SetAmountText(GameState& game, int32_t amount);
// Moves amount from bankroll (ComputerMoney or PlayerMoney) into the pot and shows the money.
void MoveToPot(TableContext& table, int32_t& bankroll, int32_t amount);
// Offers the player a stake: the raise button with this caption, the stake
// box empty, the main button to fold.
void OfferStake(TableContext& table, const ShownText& raiseCaption);
// The computer's move, its words in LabelMessg and in the hand history.
void ComputerSays(TableContext& table, MoveKind move, int32_t amount, const ShownText& words);

// What became of a stake the computer proposed.
enum class ComputerStake {
  AsProposed,  // BetAmount, ComputerBetTotal and AmountText hold it; nothing shown or paid yet
  Everything,  // it reached a bankroll: the computer staked all (ComputerStakesAll)
};
// The computer bets or raises amount, or stakes everything when amount
// reaches the money it can stake or the player's money.
ComputerStake ComputerStakes(TableContext& table, int32_t amount);

// The steps of a street's betting exchange: each moves the money, sets
// BetState, has the computer speak in LabelMessg and arranges the answer
// controls and the main button.

// The computer has the say: it bets, stakes everything or drops out.
void ComputerBets(TableContext& table);
// The player has the say and must bet or fold.
void PlayerHasSay(TableContext& table);
// The computer stakes amount on top of ToFollow; amount is already in BetAmount.
void ComputerStakesAll(TableContext& table, int32_t amount);
// The computer drops out: the pot is the player's.
void ComputerFolds(TableContext& table);
// The player folds: the pot is the computer's; the round stays open.
void PlayerFolds(TableContext& table);
// Divides the pot after a showdown; First is the computer.
void AnnounceResult(TableContext& table, HandOrder result);

}  // namespace durorave
