#include "ui/card_widget.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "table_surface.h"
#include "ui/picture_resource.h"

namespace durorave {
namespace {

using testing::Negative;
using testing::Rgb;

constexpr int kW = CardWidget::kWidth;
constexpr int kH = CardWidget::kHeight;

bool IsCorner(int x, int y) { return (x == 0 || x == kW - 1) && (y == 0 || y == kH - 1); }

class CardTest : public ::testing::Test {
 protected:
  // A shown card at (left, top) of the table.
  std::unique_ptr<CardWidget> NewCard(int left = 20, int top = 30) {
    auto card = std::make_unique<CardWidget>(surface_.Table());
    card->move(left, top);
    card->show();
    return card;
  }
  QImage Shown(const CardWidget& card) { return surface_.OnScreen(card.geometry()); }

  // Checks that the card shows the picture cell at `origin`, each pixel passed
  // through `look`, and the table at its four corners.
  void ExpectComposite(const QImage& shown, const QImage& picture, QPoint origin,
                       const std::function<QRgb(QRgb)>& look) {
    ASSERT_EQ(shown.size(), QSize(kW, kH));
    int wrong = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const QRgb expected = IsCorner(x, y) ? testing::kTableGreen.rgb()
                                             : look(picture.pixel(origin.x() + x, origin.y() + y));
        if (Rgb(shown.pixel(x, y)) != Rgb(expected)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  testing::TableSurface surface_;
  const QImage faces_ = LoadPicture("CARDSET");
  const QImage back_ = LoadPicture("CARDBACK");
};

struct FaceCase {
  TCardValue value;
  TCardSuit suit;
  QPoint origin;  // where the face lies in the strip
};
void PrintTo(const FaceCase& c, std::ostream* os) {
  *os << "value " << int(c.value) << " suit " << int(c.suit);
}

class CardFaceTest : public CardTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(CardFaceTest, FaceUpShowsItsStripCellWithTheTableAtTheCorners) {
  auto card = NewCard();
  card->SetCard(GetParam().value);
  card->SetSuit(GetParam().suit);
  card->SetShowCard(true);
  ExpectComposite(Shown(*card), faces_, GetParam().origin, Rgb);
}

TEST_P(CardFaceTest, SelectedFaceUpShowsTheNegativeWithTheTableAtTheCorners) {
  auto card = NewCard();
  card->SetCard(GetParam().value);
  card->SetSuit(GetParam().suit);
  card->SetShowCard(true);
  card->SetSelectedCard(true);
  ExpectComposite(Shown(*card), faces_, GetParam().origin, Negative);
}

INSTANTIATE_TEST_SUITE_P(
    Strip, CardFaceTest,
    ::testing::Values(FaceCase{TCardValue::Queen, TCardSuit::Hearts, {781, 192}},
                      FaceCase{TCardValue::King, TCardSuit::Spades, {852, 288}},
                      FaceCase{TCardValue::Ace, TCardSuit::Clubs, {0, 0}},
                      FaceCase{TCardValue::Ace, TCardSuit::Diamonds, {0, 96}},
                      FaceCase{TCardValue::Deuce, TCardSuit::Clubs, {71, 0}}));

TEST_F(CardTest, FaceDownShowsTheBackAndSelectedTheInvertedBack) {
  auto card = NewCard();
  ExpectComposite(Shown(*card), back_, {0, 0}, Rgb);
  card->SetSelectedCard(true);
  ExpectComposite(Shown(*card), back_, {0, 0}, Negative);
}

TEST_F(CardTest, NewCardIsAFaceDownAceOfClubs) {
  CardWidget card;
  EXPECT_EQ(card.Card(), TCardValue::Ace);
  EXPECT_EQ(card.Suit(), TCardSuit::Clubs);
  EXPECT_FALSE(card.ShowCard());
  EXPECT_FALSE(card.SelectedCard());
}

TEST_F(CardTest, CornersShowTheCardBeneathAndACardAboveStaysOnTop) {
  auto lower = NewCard(20, 30);
  lower->SetCard(TCardValue::Five);
  lower->SetSuit(TCardSuit::Diamonds);
  lower->SetShowCard(true);
  auto upper = NewCard(40, 50);
  // The upper card's top-left corner lies over the lower card's face.
  const QImage shown = Shown(*upper);
  EXPECT_EQ(Rgb(shown.pixel(0, 0)), Rgb(faces_.pixel(4 * kW + 20, kH + 20)));
  EXPECT_EQ(Rgb(shown.pixel(kW - 1, kH - 1)), testing::kTableGreen.rgb());

  // Repainting the lower card draws the upper one again over it: only the
  // corner that shows the lower card changes.
  lower->SetSelectedCard(true);
  QImage expected = shown;
  expected.setPixel(0, 0, Negative(faces_.pixel(4 * kW + 20, kH + 20)));
  EXPECT_EQ(Shown(*upper), expected);
}

TEST_F(CardTest, FaceChangesShowOnlyOnceTheCardIsFaceUp) {
  auto card = NewCard();
  testing::TableSurface::Settle();
  testing::PaintCounter paints(card.get());
  card->SetCard(TCardValue::King);
  card->SetSuit(TCardSuit::Hearts);
  testing::TableSurface::Settle();
  EXPECT_EQ(paints.count, 0);
  ExpectComposite(Shown(*card), back_, {0, 0}, Rgb);

  // Turned over, the card shows the King of the suit it holds.
  paints.count = 0;
  card->SetShowCard(true);
  testing::TableSurface::Settle();
  EXPECT_EQ(paints.count, 1);
  ExpectComposite(surface_.OnScreen(card->geometry()), faces_, {12 * kW, 2 * kH}, Rgb);
}

struct RepaintCase {
  const char* name;
  std::function<void(CardWidget&)> prepare;
  std::function<void(CardWidget&)> change;
  int repaints;
};
void PrintTo(const RepaintCase& c, std::ostream* os) { *os << c.name; }

class CardRepaintTest : public CardTest, public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(CardRepaintTest, PaintsAgainOnlyWhenTheScreenShouldChange) {
  auto card = NewCard();
  GetParam().prepare(*card);
  testing::TableSurface::Settle();
  testing::PaintCounter paints(card.get());
  GetParam().change(*card);
  testing::TableSurface::Settle();
  EXPECT_EQ(paints.count, GetParam().repaints);
}

const auto kNothing = [](CardWidget&) {};
const auto kFaceUp = [](CardWidget& c) { c.SetShowCard(true); };

INSTANTIATE_TEST_SUITE_P(
    Setters, CardRepaintTest,
    ::testing::Values(
        RepaintCase{"ShowCardSame", kNothing, [](CardWidget& c) { c.SetShowCard(false); }, 0},
        RepaintCase{"ShowCardSameFaceUp", kFaceUp, [](CardWidget& c) { c.SetShowCard(true); }, 0},
        RepaintCase{"ShowCardChanged", kNothing, [](CardWidget& c) { c.SetShowCard(true); }, 1},
        RepaintCase{"SelectedCardSame", kNothing, [](CardWidget& c) { c.SetSelectedCard(false); },
                    0},
        RepaintCase{"SelectedCardChanged", kNothing, [](CardWidget& c) { c.SetSelectedCard(true); },
                    1},
        RepaintCase{"CardFaceDown", kNothing, [](CardWidget& c) { c.SetCard(TCardValue::Ten); }, 0},
        RepaintCase{"CardFaceUp", kFaceUp, [](CardWidget& c) { c.SetCard(TCardValue::Ten); }, 1},
        RepaintCase{"CardFaceUpSame", kFaceUp, [](CardWidget& c) { c.SetCard(TCardValue::Ace); },
                    1},
        RepaintCase{"SuitFaceDown", kNothing, [](CardWidget& c) { c.SetSuit(TCardSuit::Spades); },
                    0},
        RepaintCase{"SuitFaceUp", kFaceUp, [](CardWidget& c) { c.SetSuit(TCardSuit::Spades); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardTest, ACardMadeAfterTheOthersWereGoneStillDrawsItsFace) {
  NewCard().reset();
  NewCard(100, 30).reset();
  auto again = NewCard();
  again->SetCard(TCardValue::Queen);
  again->SetSuit(TCardSuit::Hearts);
  again->SetShowCard(true);
  ExpectComposite(Shown(*again), faces_, {781, 192}, Rgb);
}

TEST_F(CardTest, ClickAnywhereReachesTheCardCornersIncludedButNotWhenHidden) {
  auto card = NewCard(20, 30);
  QSignalSpy clicks(card.get(), &CardWidget::clicked);
  // Clicks on the window, so that Qt finds the control under the pointer.
  QWindow* window = surface_.Table()->windowHandle();
  QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20, 30));
  QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20 + 35, 30 + 50));
  QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20 + kW - 1, 30 + kH - 1));
  EXPECT_EQ(clicks.count(), 3);
  QTest::mouseClick(window, Qt::RightButton, {}, QPoint(20 + 35, 30 + 50));
  EXPECT_EQ(clicks.count(), 3);
  card->hide();
  QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20 + 35, 30 + 50));
  EXPECT_EQ(clicks.count(), 3);
}

}  // namespace
}  // namespace durorave
