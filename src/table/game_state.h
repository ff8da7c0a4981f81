#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "opponent/computer_move.h"
#include "rules/street_assessment.h"
#include "table/card.h"
#include "table/random_source.h"

namespace durorave {

// The whole game of the card table. One instance lives for the program's
// run; every logic function takes the state it acts on.
struct GameState {
  // Money, whole dollars. ComputerMoney + PlayerMoney + PotMoney = 20000 in a match.
  int32_t ComputerMoney = 0;
  int32_t PlayerMoney = 0;
  int32_t PotMoney = 0;
  int32_t ToFollow = 0;
  int32_t BetAmount = 0;
  int32_t ComputerWinnings = 0;
  int32_t PlayerWinnings = 0;
  int32_t ComputerBetTotal = 0;

  // Where the round stands.
  bool RoundOpen = false;
  bool DealReady = false;
  int32_t BetState = 0;
  int32_t Street = 0;
  bool ComputerAllIn = false;
  bool CanFlipComputerHole = false;
  bool CanFlipPlayerHole = false;
  int32_t LastWinner = 0;  // 0 none yet, 1 computer, 2 player
  int32_t MatchNumber = 0;
  std::string AmountText;  // at most 6 characters

  DealtCardArray DealtCards{};
  // Game rank 1..14 and suit 1..4 to the card widget's value and suit.
  std::array<TCardValue, 15> RankToCardValue{};
  std::array<TCardSuit, 5> SuitToCardSuit{};
  RandomSource Random;

  // The computer's view of the street and its last decision.
  StreetAssessment Assessment;
  int32_t ComputerValue = 0;
  int32_t BetBase = 0;
  ComputerMove Move;

  // The music track last started (0..9), 100 before any in a new table.
  int32_t MusicTrack = 0;

  friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace durorave
