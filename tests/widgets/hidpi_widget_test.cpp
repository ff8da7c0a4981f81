// The card and chip widgets on a screen with a device pixel ratio above 1.
// CTest runs these with QT_SCALE_FACTOR=2 and again with 1.5 (but for the
// RatioTwo suites, which compare pixel for pixel); without it they are
// skipped. The offscreen platform grabs only the first width x height
// device pixels of a window, so everything here stays in the table's
// top-left quarter.
#include <gtest/gtest.h>

#include <QPainter>
#include <QSet>
#include <functional>
#include <memory>
#include <vector>

#include "table_surface.h"
#include "ui/card_widget.h"
#include "ui/chip_widget.h"
#include "ui/fonts.h"
#include "ui/picture_resource.h"

namespace durorave {
namespace {

using testing::Negative;
using testing::Rgb;

constexpr int kW = CardWidget::kWidth;
constexpr int kH = CardWidget::kHeight;
constexpr int kChip = ChipWidget::kSize;

const QSet<QRgb> kFacePalette = {qRgb(255, 255, 255), qRgb(255, 255, 0), qRgb(255, 0, 255),
                                 qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(0, 128, 0),
                                 qRgb(0, 0, 255),     qRgb(0, 0, 0)};

// Neighbouring device pixels that differ although they show the same
// logical pixel, in an image that starts on a logical pixel's first device
// pixel, at a whole ratio: a picture enlarged from scale 1 has none, so any
// at all means finer detail than the logical pixels. Counted along rows and
// down columns.
int EdgesInsideLogicalPixels(const QImage& shown, int ratio) {
  int edges = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x + 1 < shown.width(); ++x) {
      if ((x + 1) % ratio != 0 && Rgb(shown.pixel(x, y)) != Rgb(shown.pixel(x + 1, y))) ++edges;
    }
  }
  for (int y = 0; y + 1 < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if ((y + 1) % ratio != 0 && Rgb(shown.pixel(x, y)) != Rgb(shown.pixel(x, y + 1))) ++edges;
    }
  }
  return edges;
}

// Colours that are in the picture but not among `allowed`: a blurred edge
// would bring in blends of its two sides.
QSet<QRgb> ForeignColours(const QImage& shown, const QSet<QRgb>& allowed) {
  QSet<QRgb> foreign;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (!allowed.contains(Rgb(shown.pixel(x, y)))) foreign.insert(Rgb(shown.pixel(x, y)));
    }
  }
  return foreign;
}

class HiDpiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Ratio() <= 1) GTEST_SKIP() << "needs a device pixel ratio above 1 (QT_SCALE_FACTOR=2)";
  }
  qreal Ratio() { return surface_.Table()->devicePixelRatio(); }
  bool RatioTwo() { return Ratio() == 2; }
  static constexpr char kPixelForPixel[] = "compares pixel for pixel at a device pixel ratio of 2";

  std::unique_ptr<CardWidget> NewFaceUpCard(QPoint where, TCardValue value, TCardSuit suit) {
    auto card = std::make_unique<CardWidget>(surface_.Table());
    card->move(where);
    card->SetCard(value);
    card->SetSuit(suit);
    card->SetShowCard(true);
    card->show();
    return card;
  }
  std::unique_ptr<ChipWidget> NewChip(QPoint where, TChipType type, int32_t value) {
    auto chip = std::make_unique<ChipWidget>(surface_.Table());
    chip->move(where);
    chip->SetChipType(type);
    chip->SetChipValue(value);
    chip->show();
    return chip;
  }
  // What the screen shows of a logical rectangle, one pixel per device pixel.
  QImage Shown(const QRect& logical) { return surface_.OnScreen(logical); }

  testing::TableSurface surface_;
  const QImage faces2x_ = LoadPicture("CARDSET@2x");
  const QImage back2x_ = LoadPicture("CARDBACK@2x");
  const QImage chips2x_ = LoadPicture("CHIPSET@2x");
};

// The source pixels a device pixel may take when a picture of scale 2 is
// drawn into a logical length at `ratio`: the one under its centre, and the
// one before when the centre falls on a boundary between two, where rounding
// may go either way. At ratio 2 there is exactly one.
std::vector<int> SourcePixels(int device, qreal ratio) {
  const double source = (device + 0.5) * 2 / ratio;
  const int under = static_cast<int>(source);
  if (source - under < 1e-6 && under > 0) return {under, under - 1};
  return {under};
}

bool IsCorner2x(int x, int y) { return (x < 2 || x >= 2 * kW - 2) && (y < 2 || y >= 2 * kH - 2); }

// Checks that each device pixel of a shown card is its scale-2 picture's
// pixel at that place (taken through `look`), or the table where the mask's
// corners lie. `shown` starts at the card's top-left device pixel.
void ExpectDrawnFromScaleTwo(const QImage& shown, qreal ratio, const QImage& picture, QPoint origin,
                             const std::function<QRgb(QRgb)>& look) {
  int wrong = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      bool matches = false;
      for (int sy : SourcePixels(y, ratio)) {
        for (int sx : SourcePixels(x, ratio)) {
          if (sx >= 2 * kW || sy >= 2 * kH) continue;  // the card ends inside this pixel
          const QRgb expected = IsCorner2x(sx, sy)
                                    ? testing::kTableGreen.rgb()
                                    : look(picture.pixel(origin.x() + sx, origin.y() + sy));
          matches = matches || Rgb(shown.pixel(x, y)) == Rgb(expected);
        }
      }
      if (!matches) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

struct CardCase {
  const char* name;
  bool faceUp;
  TCardValue value;
  TCardSuit suit;
  bool selected;
};
void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }

class HiDpiCardTest : public HiDpiTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(HiDpiCardTest, ShowsTheScaleTwoPictureWithTheRasterOperationsOfScaleOne) {
  const CardCase& c = GetParam();
  CardWidget card(surface_.Table());
  // At (20, 10) the card starts on a whole device pixel at ratios 2 and 1.5.
  card.move(20, 10);
  card.SetCard(c.value);
  card.SetSuit(c.suit);
  card.SetShowCard(c.faceUp);
  card.SetSelectedCard(c.selected);
  card.show();
  const QImage shown = Shown(card.geometry());
  if (RatioTwo()) {
    EXPECT_EQ(shown.size(), QSize(2 * kW, 2 * kH));
  }
  const QPoint origin =
      c.faceUp ? QPoint(static_cast<int>(c.value) * 2 * kW, static_cast<int>(c.suit) * 2 * kH)
               : QPoint(0, 0);
  ExpectDrawnFromScaleTwo(shown, Ratio(), c.faceUp ? faces2x_ : back2x_, origin,
                          c.selected ? Negative : Rgb);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, HiDpiCardTest,
    ::testing::Values(CardCase{"QueenOfHearts", true, TCardValue::Queen, TCardSuit::Hearts, false},
                      CardCase{"SelectedKingOfSpades", true, TCardValue::King, TCardSuit::Spades,
                               true},
                      CardCase{"AceOfClubs", true, TCardValue::Ace, TCardSuit::Clubs, false},
                      CardCase{"Back", false, TCardValue::Ace, TCardSuit::Clubs, false},
                      CardCase{"SelectedBack", false, TCardValue::Ace, TCardSuit::Clubs, true}),
    [](const auto& info) { return std::string(info.param.name); });

using RatioTwoTest = HiDpiTest;

TEST_F(RatioTwoTest, ACardsCornerShowsTheCardBeneathAtFullResolution) {
  if (!RatioTwo()) GTEST_SKIP() << kPixelForPixel;
  auto lower = NewFaceUpCard({20, 10}, TCardValue::Five, TCardSuit::Diamonds);
  auto upper = NewFaceUpCard({40, 20}, TCardValue::Ace, TCardSuit::Spades);
  // The upper card's top-left 2 x 2 device pixels lie over the lower card's
  // face, 20 and 10 logical pixels into it.
  const QImage shown = Shown(upper->geometry());
  for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
    EXPECT_EQ(Rgb(shown.pixel(p)),
              Rgb(faces2x_.pixel(4 * 2 * kW + 40 + p.x(), 2 * kH + 20 + p.y())))
        << p.x() << "," << p.y();
  }
  EXPECT_EQ(Rgb(shown.pixel(2, 0)), Rgb(faces2x_.pixel(2, 3 * 2 * kH)));
}

// What a chip drawn at `where` should leave at device resolution: the scale-2
// face inside the disc, the table outside it, then the number over its
// shadow, drawn by Qt at the same ratio.
QImage ExpectedChip2x(const QImage& chips2x, QSize table, QPoint where, TChipType type,
                      int32_t value, const QColor& number, const QColor& shadow) {
  QImage canvas(table * 2, QImage::Format_RGB32);
  canvas.fill(testing::kTableGreen);
  const int column = static_cast<int>(type) * 2 * kChip;
  for (int y = 0; y < 2 * kChip; ++y) {
    for (int x = 0; x < 2 * kChip; ++x) {
      const int dx = 2 * x + 1 - 2 * kChip;
      const int dy = 2 * y + 1 - 2 * kChip;
      if (dx * dx + dy * dy <= 4 * kChip * kChip)
        canvas.setPixel(2 * where + QPoint(x, y), chips2x.pixel(column + x, y));
    }
  }
  canvas.setDevicePixelRatio(2);
  QPainter painter(&canvas);
  painter.setClipRect(QRect(where, QSize(kChip, kChip)));
  painter.setFont(ChipNumberFont());
  const QString text = QString::number(value);
  const QFontMetrics metrics = painter.fontMetrics();
  const int x = where.x() + 16 - metrics.horizontalAdvance(text) / 2;
  const int y = where.y() + 16 - metrics.height() / 2 + metrics.ascent();
  painter.setPen(shadow);
  painter.drawText(x, y, text);
  painter.setPen(number);
  painter.drawText(x - 1, y - 1, text);
  painter.end();
  canvas.setDevicePixelRatio(1);
  return canvas;
}

struct ChipCase {
  TChipType type;
  int32_t value;
};
void PrintTo(const ChipCase& c, std::ostream* os) {
  *os << "type " << int(c.type) << " value " << c.value;
}

class RatioTwoChipTest : public HiDpiTest, public ::testing::WithParamInterface<ChipCase> {};

TEST_P(RatioTwoChipTest, ShowsTheScaleTwoFaceAndANumberDrawnAtTheScreensResolution) {
  if (!RatioTwo()) GTEST_SKIP() << kPixelForPixel;
  const QPoint where(40, 30);
  auto chip = NewChip(where, GetParam().type, GetParam().value);
  const QImage expected =
      ExpectedChip2x(chips2x_, surface_.Table()->size(), where, GetParam().type, GetParam().value,
                     chip->NumberColor(), chip->ShadowColor());
  // A margin round the chip shows that nothing is drawn outside it.
  const QRect around(where - QPoint(4, 4), QSize(kChip + 8, kChip + 8));
  const QImage shown = Shown(around);
  EXPECT_EQ(shown, expected.copy(QRect(2 * around.topLeft(), 2 * around.size())));
  // The digits' strokes are finer than a logical pixel and not smoothed.
  EXPECT_GT(
      EdgesInsideLogicalPixels(shown.copy(QRect(QPoint(8, 8), QSize(2 * kChip, 2 * kChip))), 2),
      20);
}

INSTANTIATE_TEST_SUITE_P(Types, RatioTwoChipTest,
                         ::testing::Values(ChipCase{TChipType::BlueChip, 5000},
                                           ChipCase{TChipType::RedChip, -5},
                                           ChipCase{TChipType::WhiteChip, 1},
                                           // Wider than the chip: cut off at its edges.
                                           ChipCase{TChipType::YellowChip, -1234567}));

TEST_F(HiDpiTest, CardEdgesAreSharpAndFinerThanItsLogicalPixels) {
  auto card = NewFaceUpCard({20, 10}, TCardValue::Queen, TCardSuit::Hearts);
  const QImage shown = Shown(card->geometry());
  // Sampled across every edge of the face: ink meets paper with nothing
  // blended in between.
  EXPECT_EQ(ForeignColours(shown, kFacePalette + QSet<QRgb>{testing::kTableGreen.rgb()}),
            QSet<QRgb>{});
  // At ratio 2, where each logical pixel is two by two device pixels, many
  // edges fall inside one.
  if (RatioTwo()) {
    EXPECT_GT(EdgesInsideLogicalPixels(shown, 2), 100);
  }
  // The corner is see-through, the card's outline right next to it is not.
  EXPECT_EQ(Rgb(shown.pixel(0, 0)), testing::kTableGreen.rgb());
  EXPECT_EQ(Rgb(shown.pixel(0, shown.height() / 2)), qRgb(0, 0, 0));
  EXPECT_EQ(Rgb(shown.pixel(shown.width() / 2, 0)), qRgb(0, 0, 0));
}

TEST_F(HiDpiTest, ChipDiscAndNumberAreSharp) {
  auto chip = NewChip({40, 30}, TChipType::BlueChip, 5000);
  const QImage shown = Shown(chip->geometry());
  // Blue face with white and navy rim and ring, the navy number on its white
  // shadow, the table outside the disc: nothing else.
  const QSet<QRgb> allowed = {qRgb(0, 0, 255), qRgb(255, 255, 255), qRgb(0, 0, 128),
                              testing::kTableGreen.rgb()};
  EXPECT_EQ(ForeignColours(shown, allowed), QSet<QRgb>{});
  if (RatioTwo()) {
    EXPECT_GT(EdgesInsideLogicalPixels(shown, 2), 20);
  }
  EXPECT_EQ(Rgb(shown.pixel(0, 0)), testing::kTableGreen.rgb());
}

}  // namespace
}  // namespace durorave
