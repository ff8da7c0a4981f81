#include "table/deal.h"

namespace durorave {

void FillCardTables(GameState& game) {
  for (int rank = 1; rank <= 13; ++rank)
    game.RankToCardValue[rank] = static_cast<TCardValue>(rank - 1);
  game.RankToCardValue[14] = TCardValue::Ace;
  game.SuitToCardSuit[1] = TCardSuit::Diamonds;
  game.SuitToCardSuit[2] = TCardSuit::Clubs;
  game.SuitToCardSuit[3] = TCardSuit::Hearts;
  game.SuitToCardSuit[4] = TCardSuit::Spades;
}

Card DrawCard(RandomSource& random, Deck& deck) {
  Card card;
  do {
    card.Rank = Random(random, 13) + 1;
    card.Suit = Random(random, 4) + 1;
  } while (!deck[card.Rank - 1][card.Suit - 1]);
  deck[card.Rank - 1][card.Suit - 1] = false;
  return card;
}

void DealCards(GameState& game, TableWindow& window) {
  Deck deck;
  for (auto& rank : deck) rank.fill(true);
  for (int p = kFirstPosition; p <= kLastPosition; ++p) {
    Card card = DrawCard(game.Random, deck);
    if (card.Rank == 1) card.Rank = 14;
    window.SetCardValue(p, game.RankToCardValue[card.Rank]);
    window.SetCardSuit(p, game.SuitToCardSuit[card.Suit]);
    game.DealtCards[p] = card;
  }
}

}  // namespace durorave
