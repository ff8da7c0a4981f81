#pragma once

#include <array>
#include <cstdint>

namespace durorave {

// A dealt card. Rank 2..14 (11 Jack, 12 Queen, 13 King, 14 Ace); suit 1..4
// (Diamonds, Clubs, Hearts, Spades). Suits never rank.
struct Card {
  int32_t Rank = 0;
  int32_t Suit = 0;
  friend bool operator==(const Card&, const Card&) = default;
};

// Table positions 1..10: 1 the computer's hole card, 2..5 its up-cards,
// 6 the player's hole card, 7..10 the player's up-cards. Element 0 is unused.
using DealtCardArray = std::array<Card, 11>;
constexpr int kFirstPosition = 1;
constexpr int kLastPosition = 10;

}  // namespace durorave
