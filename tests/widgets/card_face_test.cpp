#include "ui/card_face.h"

#include <gtest/gtest.h>

namespace durorave {
namespace {

struct FaceCase {
  Card card;
  CardFace face;
  const char* spoken;
};

class CardFaces : public ::testing::TestWithParam<FaceCase> {};

// The game counts suits Diamonds, Clubs, Hearts, Spades and aces high; the
// strip's rows run Clubs, Diamonds, Hearts, Spades and its columns Ace first.
TEST_P(CardFaces, MapTheGamesCardToTheStripsPictureAndItsSpokenName) {
  EXPECT_EQ(FaceOf(GetParam().card), GetParam().face);
  EXPECT_EQ(SpokenName(GetParam().face, true).toStdString(), GetParam().spoken);
  EXPECT_EQ(SpokenName(GetParam().face, false).toStdString(), "card face down");
}

using enum TCardValue;
using enum TCardSuit;

INSTANTIATE_TEST_SUITE_P(Cards, CardFaces,
                         ::testing::Values(FaceCase{{14, 4}, {Ace, Spades}, "Ace of Spades"},
                                           FaceCase{{1, 1}, {Ace, Diamonds}, "Ace of Diamonds"},
                                           FaceCase{{2, 3}, {Deuce, Hearts}, "Two of Hearts"},
                                           FaceCase{{7, 2}, {Seven, Clubs}, "Seven of Clubs"},
                                           FaceCase{{10, 2}, {Ten, Clubs}, "Ten of Clubs"},
                                           FaceCase{{11, 1}, {Jack, Diamonds}, "Jack of Diamonds"},
                                           FaceCase{{12, 3}, {Queen, Hearts}, "Queen of Hearts"},
                                           FaceCase{
                                               {13, 1}, {King, Diamonds}, "King of Diamonds"}));

}  // namespace
}  // namespace durorave
