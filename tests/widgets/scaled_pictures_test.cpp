// The pictures built in at scale 2 ("NAME@2x") for screens with a device
// pixel ratio above 1: the same pictures as at scale 1, in twice the pixels.
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <cmath>

#include "table_surface.h"
#include "ui/picture_resource.h"

namespace durorave {
namespace {

using testing::Colours;
using testing::kBlack;
using testing::kWhite;
using testing::Rgb;

// The share of a scale-1 area's pixels whose colour is also among the four
// pixels of the scale-2 area that cover the same place.
double Agreement(const QImage& one, QRect area, const QImage& two, QPoint origin2x) {
  int agree = 0;
  for (int y = 0; y < area.height(); ++y) {
    for (int x = 0; x < area.width(); ++x) {
      const QRgb pixel = Rgb(one.pixel(area.x() + x, area.y() + y));
      bool found = false;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          found = found ||
                  Rgb(two.pixel(origin2x.x() + 2 * x + dx, origin2x.y() + 2 * y + dy)) == pixel;
        }
      }
      agree += found;
    }
  }
  return double(agree) / (area.width() * area.height());
}

const char* const kNames[] = {"CARDSET",  "CARDMASK", "CARDBACK", "CHIPSET",  "CHIPMASK",
                              "IMGCHIP1", "IMGCHIP2", "IMGCHIP3", "IMGCHIP4", "IMGCHIP5"};

class ScaledPictureTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScaledPictureTest, IsTwiceTheSizeOfScaleOne) {
  EXPECT_EQ(LoadPicture(ScaledPictureName(GetParam(), 2)).size(),
            LoadPicture(GetParam()).size() * 2);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ScaledPictureTest, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param); });

TEST(ScaledPictures, NamesAndScalesForTheScreen) {
  EXPECT_EQ(ScaledPictureName("CARDSET", 1), "CARDSET");
  EXPECT_EQ(ScaledPictureName("CARDSET", 2), "CARDSET@2x");
  for (auto [ratio, scale] : {std::pair{1.0, 1}, std::pair{0.75, 1}, std::pair{1.25, 2},
                              std::pair{1.5, 2}, std::pair{2.0, 2}, std::pair{3.0, 2}}) {
    EXPECT_EQ(PictureScaleFor(ratio), scale) << ratio;
  }
  const QImage pile = PictureForScreen("IMGCHIP5", 2);
  EXPECT_EQ(pile.devicePixelRatio(), 2);
  EXPECT_EQ(pile.deviceIndependentSize(), QSizeF(33, 52));
  EXPECT_EQ(PictureForScreen("IMGCHIP3", 1).size(), QSize(33, 40));
}

TEST(ScaledPictures, CardMaskHasTwoByTwoCorners) {
  const QImage mask = LoadMonochromePicture("CARDMASK@2x");
  for (int y = 0; y < 192; ++y) {
    for (int x = 0; x < 142; ++x) {
      const bool corner = (x < 2 || x >= 140) && (y < 2 || y >= 190);
      EXPECT_EQ(Rgb(mask.pixel(x, y)), corner ? kWhite : kBlack) << x << "," << y;
    }
  }
}

// Each card of the strip is the same card as at scale 1, its corners are
// black under the mask's corners, and only the eight colours are used.
TEST(ScaledPictures, CardFacesDepictTheSameCardsAtTwiceTheDetail) {
  const QImage one = LoadPicture("CARDSET");
  const QImage two = LoadPicture("CARDSET@2x");
  EXPECT_EQ(Colours(two, two.rect()), Colours(one, one.rect()));
  for (int suit = 0; suit < 4; ++suit) {
    for (int value = 0; value < 13; ++value) {
      const QPoint origin(value * 142, suit * 192);
      for (QPoint corner : {QPoint(0, 0), QPoint(140, 0), QPoint(0, 190), QPoint(140, 190)}) {
        const QPoint at = origin + corner;
        EXPECT_EQ(Colours(two, QRect(at, QSize(2, 2))), QSet<QRgb>{kBlack}) << value << "," << suit;
      }
      EXPECT_GT(Agreement(one, QRect(value * 71, suit * 96, 71, 96), two, origin), 0.98)
          << value << "," << suit;
    }
  }
  // A neighbouring card agrees far less: the measure tells cards apart.
  EXPECT_LT(Agreement(one, QRect(11 * 71, 2 * 96, 71, 96), two, QPoint(12 * 142, 2 * 192)), 0.9);
}

TEST(ScaledPictures, BackHasTheBorderAtTwiceTheWidthAndTheSameWeaveColours) {
  const QImage back = LoadPicture("CARDBACK@2x");
  for (int y = 0; y < 192; ++y) {
    for (int x = 0; x < 142; ++x) {
      const int edge = std::min({x, y, 141 - x, 191 - y});
      if (edge >= 8) continue;
      EXPECT_EQ(Rgb(back.pixel(x, y)), edge < 2 ? kBlack : kWhite) << x << "," << y;
    }
  }
  EXPECT_EQ(Colours(back, QRect(8, 8, 126, 176)), Colours(LoadPicture("CARDBACK"), {4, 4, 63, 88}));
  EXPECT_GT(Agreement(LoadPicture("CARDBACK"), QRect(0, 0, 71, 96), back, {}), 0.9);
}

// The scale-2 disc is the scale-1 disc drawn finer: no 2 x 2 block lies
// wholly on the other side of the edge from its scale-1 pixel.
TEST(ScaledPictures, ChipMaskIsTheSameDiscDrawnFiner) {
  const QImage one = LoadMonochromePicture("CHIPMASK");
  const QImage two = LoadMonochromePicture("CHIPMASK@2x");
  int opaque = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      int inside = 0;
      for (int d = 0; d < 4; ++d) inside += Rgb(two.pixel(2 * x + d % 2, 2 * y + d / 2)) == kBlack;
      opaque += inside;
      if (Rgb(one.pixel(x, y)) == kBlack) {
        EXPECT_GT(inside, 0) << x << "," << y;
      } else {
        EXPECT_LT(inside, 4) << x << "," << y;
      }
    }
  }
  // Close to a circle of radius 32.
  EXPECT_NEAR(opaque, M_PI * 32 * 32, 32);
}

TEST(ScaledPictures, ChipFacesFillTheDiscWithTheColoursOfScaleOne) {
  const QImage one = LoadPicture("CHIPSET");
  const QImage two = LoadPicture("CHIPSET@2x");
  const QImage mask = LoadMonochromePicture("CHIPMASK@2x");
  for (int type = 0; type < 5; ++type) {
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        if (Rgb(mask.pixel(x, y)) == kWhite) {
          EXPECT_EQ(Rgb(two.pixel(type * 64 + x, y)), kBlack) << type << ":" << x << "," << y;
        }
      }
    }
    EXPECT_EQ(Colours(two, QRect(type * 64, 0, 64, 64)), Colours(one, QRect(type * 32, 0, 32, 32)))
        << type;
    // Body in the middle, rim light at the upper left and dark at the lower right.
    EXPECT_EQ(Rgb(two.pixel(type * 64 + 32, 32)), Rgb(one.pixel(type * 32 + 16, 16)));
    EXPECT_EQ(Rgb(two.pixel(type * 64 + 11, 11)), Rgb(one.pixel(type * 32 + 5, 5)));
    EXPECT_EQ(Rgb(two.pixel(type * 64 + 52, 52)), Rgb(one.pixel(type * 32 + 26, 26)));
  }
}

// Drawn from the same shapes: the scale-2 picture averaged over each 2 x 2
// block is close to the scale-1 picture.
class ScaledDrawingTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScaledDrawingTest, AveragedDownLooksLikeScaleOne) {
  const QImage one = LoadPicture(GetParam());
  const QImage two = LoadPicture(ScaledPictureName(GetParam(), 2));
  double difference = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      for (int channel = 0; channel < 3; ++channel) {
        auto value = [channel](QRgb p) {
          return channel == 0 ? qRed(p) : channel == 1 ? qGreen(p) : qBlue(p);
        };
        double average = 0;
        for (int d = 0; d < 4; ++d) average += value(two.pixel(2 * x + d % 2, 2 * y + d / 2)) / 4.0;
        difference += std::abs(average - value(one.pixel(x, y)));
      }
    }
  }
  EXPECT_LT(difference / (one.width() * one.height() * 3), 8) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Pictures, ScaledDrawingTest,
                         ::testing::Values("IMGCHIP1", "IMGCHIP2", "IMGCHIP3", "IMGCHIP4",
                                           "IMGCHIP5"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace durorave
