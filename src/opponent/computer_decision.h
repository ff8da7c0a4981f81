#pragma once

#include <cstdint>

#include "core/random_source.h"
#include "opponent/computer_move.h"
#include "rules/street_assessment.h"

namespace durorave {

enum class DecisionMode {
  BetOrDrop,    // the computer has the say, or may only follow a raise
  AnswerStake,  // answering a stake of the player's: may also raise
};

// What the computer looks at when it decides.
struct DecisionInput {
  int32_t Street = 0;
  int32_t ToFollow = 0;
  int32_t ComputerMoney = 0;
  int32_t PlayerMoney = 0;
  int32_t ComputerBetTotal = 0;
  StreetAssessment Assessment;
  DecisionMode Mode = DecisionMode::BetOrDrop;
};

struct ComputerDecision {
  int32_t Value = 0;  // the hand value V, may be negative
  int32_t Base = 0;   // the stake base B
  ComputerMove Move;
};

// The computer's hand value V on the street's assessment.
int32_t ComputerHandValue(const StreetAssessment& assessment, int32_t street);

// Draws twice from the random source: the candidate index, then the amount.
ComputerDecision DecideComputerMove(const DecisionInput& input, RandomSource& random);

}  // namespace durorave
