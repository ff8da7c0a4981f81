#include "ui/card_picture.h"

#include <array>

namespace durorave {

CardPicture PictureOf(Card card) {
  // The strip starts each row with the ace; the game counts it as 14.
  const int rank = card.Rank == 14 ? 1 : card.Rank;
  static constexpr std::array kSuits = {TCardSuit::Diamonds, TCardSuit::Clubs, TCardSuit::Hearts,
                                        TCardSuit::Spades};
  return {static_cast<TCardValue>(rank - 1), kSuits.at(static_cast<size_t>(card.Suit - 1))};
}

QString CardSpokenName(CardPicture picture, bool faceUp) {
  if (!faceUp) return QStringLiteral("card face down");
  static const std::array<QString, 13> kValues = {
      QStringLiteral("Ace"),   QStringLiteral("Two"),   QStringLiteral("Three"),
      QStringLiteral("Four"),  QStringLiteral("Five"),  QStringLiteral("Six"),
      QStringLiteral("Seven"), QStringLiteral("Eight"), QStringLiteral("Nine"),
      QStringLiteral("Ten"),   QStringLiteral("Jack"),  QStringLiteral("Queen"),
      QStringLiteral("King")};
  static const std::array<QString, 4> kSuits = {QStringLiteral("Clubs"), QStringLiteral("Diamonds"),
                                                QStringLiteral("Hearts"), QStringLiteral("Spades")};
  return kValues.at(static_cast<size_t>(picture.Value)) + QStringLiteral(" of ") +
         kSuits.at(static_cast<size_t>(picture.Suit));
}

}  // namespace durorave
