/*
 * Checks the built-in artwork. Each picture must load at its listed size, and loading a name that
 * does not exist raises PlatformError, as does CheckPicture called with an unknown name or with
 * CARDSET and 3. The chip mask and the chip faces are compared pixel by pixel with InDisc, and the
 * card mask, faces and back are checked for their corners, borders and colour sets. The chip piles
 * must have table green at their top corners.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

#include "platform/platform_error.h"
#include "table_surface.h"
#include "ui/picture_resource.h"

namespace durorave {
namespace {

using testing::Colours;
using testing::InDisc;
using testing::kBlack;
using testing::kWhite;
using testing::Rgb;

struct SizeCase {
  const char* name;
  QSize size;
};
// Gives parameterized tests a readable case name instead of raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class PictureSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PictureSizeTest, IsBuiltInAtItsSize) {
  EXPECT_EQ(LoadPicture(GetParam().name).size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureSizeTest,
    ::testing::Values(SizeCase{"CARDSET", {923, 384}}, SizeCase{"CARDMASK", {71, 96}},
                      SizeCase{"CARDBACK", {71, 96}}, SizeCase{"CHIPSET", {160, 32}},
                      SizeCase{"CHIPMASK", {32, 32}}, SizeCase{"IMGCHIP1", {34, 28}},
                      SizeCase{"IMGCHIP2", {33, 32}}, SizeCase{"IMGCHIP3", {33, 40}},
                      SizeCase{"IMGCHIP4", {33, 48}}, SizeCase{"IMGCHIP5", {33, 52}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureResource, MissingPictureIsAPlatformError) {
  EXPECT_THROW(LoadPicture("NOSUCHPICTURE"), PlatformError);
  EXPECT_THROW(LoadMonochromePicture("NOSUCHPICTURE"), PlatformError);
  // CheckPicture accepts CARDSET with 2 and throws for the same name with 3.
  EXPECT_THROW(CheckPicture("NOSUCHPICTURE", 2), PlatformError);
  EXPECT_THROW(CheckPicture("CARDSET", 3), PlatformError);
  EXPECT_NO_THROW(CheckPicture("CARDSET", 2));
}

TEST(ChipPictures, MaskIsTheDiscOfTheRowTable) {
  const QImage mask = LoadMonochromePicture("CHIPMASK");
  int opaque = 0;
  // Every pixel of the 32 x 32 mask must be black inside the disc and white outside it.
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      EXPECT_EQ(Rgb(mask.pixel(x, y)), InDisc(x, y) ? kBlack : kWhite) << x << "," << y;
      opaque += InDisc(x, y);
    }
  }
  // Counting the disc's pixels pins InDisc itself: a disc of another size would match a mask drawn
  // to it, but not this count.
  EXPECT_EQ(opaque, 812);
}

struct ChipFaceCase {
  int type;
  QRgb body, light, dark;
};
void PrintTo(const ChipFaceCase& c, std::ostream* os) { *os << "type " << c.type; }

class ChipFaceTest : public ::testing::TestWithParam<ChipFaceCase> {};

TEST_P(ChipFaceTest, FaceFillsTheDiscWithRimAndRingOnBlack) {
  const QImage faces = LoadPicture("CHIPSET");
  const ChipFaceCase& c = GetParam();
  // The chip faces lie side by side in 32-pixel columns, so type 4 spans x 128 to 159 of the
  // 160-wide CHIPSET.
  const int left = c.type * 32;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QRgb pixel = Rgb(faces.pixel(left + x, y));
      if (!InDisc(x, y)) {
        EXPECT_EQ(pixel, kBlack) << x << "," << y;
      } else {
        // Inside the disc only the face's three colours may appear; outside it everything is
        // black.
        EXPECT_TRUE(pixel == c.body || pixel == c.light || pixel == c.dark) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(Rgb(faces.pixel(left + 16, 16)), c.body);
  // The raised rim catches the light at the upper left; the engraved ring
  // is shaded there, both the other way round at the lower right.
  EXPECT_EQ(Rgb(faces.pixel(left + 5, 5)), c.light);
  EXPECT_EQ(Rgb(faces.pixel(left + 26, 26)), c.dark);
  EXPECT_EQ(Rgb(faces.pixel(left + 6, 15)), c.dark);
  EXPECT_EQ(Rgb(faces.pixel(left + 25, 16)), c.light);
}

// Types 0 and 1 are lit with white and shaded with their body colour at half intensity; types 2 to
// 4 share grey light and dark.
INSTANTIATE_TEST_SUITE_P(
    Types, ChipFaceTest,
    ::testing::Values(
        ChipFaceCase{0, qRgb(255, 0, 0), qRgb(255, 255, 255), qRgb(128, 0, 0)},
        ChipFaceCase{1, qRgb(0, 0, 255), qRgb(255, 255, 255), qRgb(0, 0, 128)},
        ChipFaceCase{2, qRgb(255, 255, 255), qRgb(192, 192, 192), qRgb(128, 128, 128)},
        ChipFaceCase{3, qRgb(0, 255, 0), qRgb(192, 192, 192), qRgb(128, 128, 128)},
        ChipFaceCase{4, qRgb(255, 255, 0), qRgb(192, 192, 192), qRgb(128, 128, 128)}));

TEST(CardPictures, MaskIsBlackWithWhiteCorners) {
  const QImage mask = LoadMonochromePicture("CARDMASK");
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 71; ++x) {
      // Only the four corner pixels are white, i.e. left out of the card.
      const bool corner = (x == 0 || x == 70) && (y == 0 || y == 95);
      EXPECT_EQ(Rgb(mask.pixel(x, y)), corner ? kWhite : kBlack) << x << "," << y;
    }
  }
}

TEST(CardPictures, FacesUseTheEightColoursWithBlackCornersAndRedPipsOnRedSuits) {
  const QImage faces = LoadPicture("CARDSET");
  const QSet<QRgb> palette = {qRgb(255, 255, 255), qRgb(255, 255, 0), qRgb(255, 0, 255),
                              qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(0, 128, 0),
                              qRgb(0, 0, 255),     qRgb(0, 0, 0)};
  EXPECT_TRUE(palette.contains(Colours(faces, faces.rect())));
  // CARDSET holds 4 rows of 13 cells, each 71 x 96, which gives the 923 x 384 size checked above.
  for (int suit = 0; suit < 4; ++suit) {
    for (int value = 0; value < 13; ++value) {
      const QRect cell(value * 71, suit * 96, 71, 96);
      for (QPoint corner :
           {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight()}) {
        EXPECT_EQ(Rgb(faces.pixel(corner)), kBlack) << value << "," << suit;
      }
      // The one-pixel inset leaves out the black corner pixels tested just above.
      const QSet<QRgb> colours = Colours(faces, cell.adjusted(1, 1, -1, -1));
      EXPECT_TRUE(colours.contains(qRgb(255, 255, 255))) << value << "," << suit;
      // Number cards of Diamonds and Hearts (rows 1, 2) have red pips, of
      // Clubs and Spades none; every card has black ink.
      EXPECT_TRUE(colours.contains(kBlack)) << value << "," << suit;
      // Values 0 and 10 to 12 are not checked for red.
      if (value >= 1 && value <= 9) {
        EXPECT_EQ(colours.contains(qRgb(255, 0, 0)), suit == 1 || suit == 2)
            << value << "," << suit;
      }
    }
  }
}

TEST(CardPictures, BackIsAWeaveInsideAWhiteBorderAndABlackFrame) {
  const QImage back = LoadPicture("CARDBACK");
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 71; ++x) {
      // Edge is the distance to the nearest border. Only rings 0 and 1 are tested: the outer ring
      // must be black and the next one white.
      const int edge = std::min({x, y, 70 - x, 95 - y});
      if (edge > 1) continue;
      EXPECT_EQ(Rgb(back.pixel(x, y)), edge == 0 ? kBlack : kWhite) << x << "," << y;
    }
  }
  // The weave is read from x 4 to 66 and y 4 to 91, so the rings at distances 2 and 3 are left
  // out.
  const QSet<QRgb> weave = Colours(back, QRect(4, 4, 63, 88));
  EXPECT_EQ(weave, (QSet<QRgb>{qRgb(255, 0, 0), qRgb(0, 128, 128), qRgb(0, 255, 255),
                               qRgb(255, 255, 255), kBlack}));
}

TEST(ChipPilePictures, LieOnTheTableGreen) {
  for (const char* name : {"IMGCHIP1", "IMGCHIP2", "IMGCHIP3", "IMGCHIP4", "IMGCHIP5"}) {
    const QImage pile = LoadPicture(name);
    // Both top corners must be the table green, qRgb(0, 127, 0).
    EXPECT_EQ(Rgb(pile.pixel(0, 0)), qRgb(0, 127, 0)) << name;
    EXPECT_EQ(Rgb(pile.pixel(pile.width() - 1, 0)), qRgb(0, 127, 0)) << name;
  }
}

}  // namespace
}  // namespace durorave
