#pragma once

#include <array>

#include "core/card.h"
#include "core/random_source.h"

namespace durorave {

// 52 presence flags, indexed [rank 1..13 - 1][suit 1..4 - 1].
using Deck = std::array<std::array<bool, 4>, 13>;

// Takes one card out of the deck; the rank is still 1..13.
Card DrawCard(RandomSource& random, Deck& deck);

// Deals positions 1..10 in order from a full deck; an ace comes out as rank 14.
DealtCardArray DealTenCards(RandomSource& random);

}  // namespace durorave
