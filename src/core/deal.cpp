#include "core/deal.h"

namespace durorave {

Card DrawCard(RandomSource& random, Deck& deck) {
  Card card;
  do {
    card.Rank = Random(random, 13) + 1;
    card.Suit = Random(random, 4) + 1;
  } while (!deck[card.Rank - 1][card.Suit - 1]);
  deck[card.Rank - 1][card.Suit - 1] = false;
  return card;
}

DealtCardArray DealTenCards(RandomSource& random) {
  Deck deck;
  for (auto& rank : deck) rank.fill(true);
  DealtCardArray cards{};
  for (int p = kFirstPosition; p <= kLastPosition; ++p) {
    Card card = DrawCard(random, deck);
    if (card.Rank == 1) card.Rank = 14;
    cards[p] = card;
  }
  return cards;
}

}  // namespace durorave
