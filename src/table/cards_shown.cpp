#include "table/cards_shown.h"

namespace durorave {

void ShowCards(const GameState& game, TableDisplay& shown) {
  const CardsOnTable& cards = game.Cards;
  for (int p = kFirstPosition; p <= kLastPosition; ++p) {
    shown[CardControl(p)].Visible = StreetOfPosition(p) <= cards.Streets;
    shown.CardAt(p).FaceUp = p == 1   ? cards.ComputerHoleUp
                             : p == 6 ? cards.PlayerHoleUp
                                      : cards.UpCardsFaceUp;
  }
}

}  // namespace durorave
