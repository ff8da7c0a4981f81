#pragma once

#include <cstdint>
#include <string>

#include "core/card.h"
#include "core/random_source.h"
#include "opponent/computer_move.h"
#include "rules/street_assessment.h"

namespace durorave {

// Where a street's betting exchange stands. The numbers are what the driver
// reports.
enum class BetState : int32_t {
  NoExchange = 0,             // before the first deal, or after a fold
  ComputerBet = 1,            // the computer bet (or staked all); the player answers
  ComputerRaisedBack = 2,     // over the player's raise of its bet
  PlayerHasSay = 3,           // the player must bet; stays when the computer follows
  ComputerRaisedPlayer = 4,   // over the player's bet with the say
  ComputerFollowedRaise = 5,  // the player's raise of its bet
  ComputerFollowedRaiseAgain = 6,
};

// The player owes ToFollow for a bet or raise of the computer's.
constexpr bool PlayerOwes(BetState s) {
  return s == BetState::ComputerBet || s == BetState::ComputerRaisedBack ||
         s == BetState::ComputerRaisedPlayer;
}
// The raise button may put in a stake of the player's.
constexpr bool PlayerMayStake(BetState s) {
  return s == BetState::ComputerBet || s == BetState::PlayerHasSay ||
         s == BetState::ComputerRaisedPlayer;
}

enum class Winner : int32_t { None = 0, Computer = 1, Player = 2 };

// What the music menu has chosen: nothing yet at a table, one track
// repeated, a random track after each, or silence.
enum class MusicMode : int32_t { Unchosen = 0, Track = 1, Random = 2, Off = 3 };

// The cards on the table as the player sees them. At a match's start all
// ten lie face down; a round's set-up takes them away and turns the up-cards'
// faces up; each street dealt lays its two cards, the hole cards with the
// first.
struct CardsOnTable {
  int32_t Streets = 0;  // the streets whose cards lie on the table, 0..4
  bool UpCardsFaceUp = false;
  bool ComputerHoleUp = false;
  bool PlayerHoleUp = false;
  friend bool operator==(const CardsOnTable&, const CardsOnTable&) = default;
};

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
  durorave::BetState BetState = durorave::BetState::NoExchange;
  int32_t Street = 0;
  bool ComputerAllIn = false;
  bool CanFlipComputerHole = false;
  bool CanFlipPlayerHole = false;
  Winner LastWinner = Winner::None;  // of the last decided round
  int32_t MatchNumber = 0;
  std::string AmountText;  // at most 6 characters
  // Apart from Street, the street being bet: an all-in lays the streets left
  // without betting, and a set-up that ends the match takes the cards away.
  CardsOnTable Cards;
  std::string StakeText;  // what the stake box holds, as typed

  DealtCardArray DealtCards{};
  // The random source's state DealtCards were dealt from.
  uint32_t DealSeed = 0;
  RandomSource Random;

  // The computer's view of the street and its last decision.
  StreetAssessment Assessment;
  int32_t ComputerValue = 0;
  int32_t BetBase = 0;
  ComputerMove Move;

  // The music track last started (0..9), 100 before any in a new table.
  int32_t MusicTrack = 0;
  MusicMode Music = MusicMode::Unchosen;
  // No audio output was found in this run: the player has been told once,
  // and later tables open with the music off.
  bool NoAudioOutput = false;

  friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace durorave
