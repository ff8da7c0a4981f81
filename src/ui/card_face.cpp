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

QString SpokenName(CardFace face, bool faceUp) {
  if (!faceUp) return QStringLiteral("card face down");
  static const std::array<QString, 13> kValues = {
      QStringLiteral("Ace"),   QStringLiteral("Two"),   QStringLiteral("Three"),
      QStringLiteral("Four"),  QStringLiteral("Five"),  QStringLiteral("Six"),
      QStringLiteral("Seven"), QStringLiteral("Eight"), QStringLiteral("Nine"),
      QStringLiteral("Ten"),   QStringLiteral("Jack"),  QStringLiteral("Queen"),
      QStringLiteral("King")};
  static const std::array<QString, 4> kSuits = {QStringLiteral("Clubs"), QStringLiteral("Diamonds"),
                                                QStringLiteral("Hearts"), QStringLiteral("Spades")};
  return kValues.at(static_cast<std::size_t>(face.Value)) + QStringLiteral(" of ") +
         kSuits.at(static_cast<std::size_t>(face.Suit));
}

}  // namespace durorave
