#include "table/computer_turn.h"

namespace durorave {

void ComputerDecide(GameState& game, DecisionMode mode) {
  const ComputerDecision decision = DecideComputerMove({.Street = game.Street,
                                                        .ToFollow = game.ToFollow,
                                                        .ComputerMoney = game.ComputerMoney,
                                                        .PlayerMoney = game.PlayerMoney,
                                                        .ComputerBetTotal = game.ComputerBetTotal,
                                                        .Assessment = game.Assessment,
                                                        .Mode = mode},
                                                       game.Random);
  game.ComputerValue = decision.Value;
  game.BetBase = decision.Base;
  game.Move = decision.Move;
}

}  // namespace durorave
