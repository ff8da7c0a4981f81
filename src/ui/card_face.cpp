#include "ui/card_face.h"

#include <array>
#include <cstddef>

namespace durorave {

CardFace FaceOf(Card card) {
  // The game's suits run Diamonds, Clubs, Hearts, Spades.
  static constexpr std::array kSuits = {TCardSuit::Diamonds, TCardSuit::Clubs, TCardSuit::Hearts,
                                        TCardSuit::Spades};
  const int rank = card.Rank == 14 ? 1 : card.Rank;
  return {static_cast<TCardValue>(rank - 1), kSuits.at(static_cast<std::size_t>(card.Suit - 1))};
}

}  // namespace durorave
