#include "ui/card_picture.h"

#include <gtest/gtest.h>

#include "table/deal.h"
#include "table/game_state.h"

namespace durorave {
namespace {

struct PictureCase {
  Card card;
  CardPicture picture;
  const char* spoken;
};

TEST(CardPicture, EachGameCardHasItsPictureAndItsSpokenName) {
  const PictureCase cases[] = {
      {{14, 4}, {TCardValue::Ace, TCardSuit::Spades}, "Ace of Spades"},
      {{1, 1}, {TCardValue::Ace, TCardSuit::Diamonds}, "Ace of Diamonds"},
      {{2, 2}, {TCardValue::Deuce, TCardSuit::Clubs}, "Two of Clubs"},
      {{10, 3}, {TCardValue::Ten, TCardSuit::Hearts}, "Ten of Hearts"},
      {{11, 1}, {TCardValue::Jack, TCardSuit::Diamonds}, "Jack of Diamonds"},
      {{12, 3}, {TCardValue::Queen, TCardSuit::Hearts}, "Queen of Hearts"},
      {{13, 4}, {TCardValue::King, TCardSuit::Spades}, "King of Spades"},
  };
  for (const PictureCase& c : cases) {
    EXPECT_EQ(PictureOf(c.card), c.picture) << c.spoken;
    EXPECT_EQ(CardSpokenName(c.picture, true).toStdString(), c.spoken);
    EXPECT_EQ(CardSpokenName(c.picture, false).toStdString(), "card face down");
  }
}

TEST(CardPicture, AgreesWithTheTablesTheDealUsesForEveryCard) {
  GameState game;
  FillCardTables(game);
  for (int rank = 2; rank <= 14; ++rank) {
    for (int suit = 1; suit <= 4; ++suit) {
      const CardPicture picture = PictureOf({rank, suit});
      EXPECT_EQ(picture.Value, game.RankToCardValue[rank]) << rank;
      EXPECT_EQ(picture.Suit, game.SuitToCardSuit[suit]) << suit;
    }
  }
}

}  // namespace
}  // namespace durorave
