#include "ui/chip_widget.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <array>
#include <memory>

#include "table_surface.h"
#include "ui/fonts.h"
#include "ui/picture_resource.h"

namespace durorave {
namespace {

using testing::InDisc;
using testing::Rgb;

constexpr int kSize = ChipWidget::kSize;

struct Colours {
  QColor number;
  QColor shadow;
};

// Number and shadow colours by chip type.
const std::array<Colours, 5> kColours = {{{QColor(128, 0, 0), QColor(255, 255, 255)},
                                          {QColor(0, 0, 128), QColor(255, 255, 255)},
                                          {QColor(128, 128, 128), QColor(192, 192, 192)},
                                          {QColor(128, 128, 128), QColor(255, 255, 255)},
                                          {QColor(128, 128, 128), QColor(255, 255, 255)}}};

class ChipTest : public ::testing::Test {
 protected:
  std::unique_ptr<ChipWidget> NewChip(QPoint where, TChipType type, int32_t value) {
    auto chip = std::make_unique<ChipWidget>(surface_.Table());
    chip->move(where);
    chip->SetChipType(type);
    chip->SetChipValue(value);
    chip->show();
    return chip;
  }

  // What a chip drawn at `where` should leave on `canvas`: the face inside
  // the disc, the canvas outside it, then the number over its shadow.
  void Compose(QImage& canvas, QPoint where, TChipType type, int32_t value) {
    const int column = static_cast<int>(type) * kSize;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        if (InDisc(x, y)) canvas.setPixel(where + QPoint(x, y), faces_.pixel(column + x, y));
      }
    }
    QPainter painter(&canvas);
    painter.setClipRect(QRect(where, QSize(kSize, kSize)));
    painter.setFont(ChipNumberFont());
    const QString text = QString::number(value);
    const QFontMetrics metrics = painter.fontMetrics();
    const int x = where.x() + 16 - metrics.horizontalAdvance(text) / 2;
    const int y = where.y() + 16 - metrics.height() / 2 + metrics.ascent();
    painter.setPen(kColours[static_cast<int>(type)].shadow);
    painter.drawText(x, y, text);
    painter.setPen(kColours[static_cast<int>(type)].number);
    painter.drawText(x - 1, y - 1, text);
  }

  QImage GreenTable() {
    QImage canvas(surface_.Table()->size(), QImage::Format_RGB32);
    canvas.fill(testing::kTableGreen);
    return canvas;
  }

  testing::TableSurface surface_;
  const QImage faces_ = LoadPicture("CHIPSET");
};

struct NumberCase {
  TChipType type;
  int32_t value;
};
void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << "type " << int(c.type) << " value " << c.value;
}

class ChipNumberTest : public ChipTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(ChipNumberTest, ShowsFaceAndNumberOverTheTable) {
  const QPoint where(40, 40);
  auto chip = NewChip(where, GetParam().type, GetParam().value);
  QImage expected = GreenTable();
  Compose(expected, where, GetParam().type, GetParam().value);
  // A margin round the chip shows that nothing is drawn outside it.
  const QRect around(where - QPoint(4, 4), QSize(kSize + 8, kSize + 8));
  EXPECT_EQ(surface_.OnScreen(around), expected.copy(around));
  EXPECT_EQ(chip->NumberColor(), kColours[static_cast<int>(GetParam().type)].number);
  EXPECT_EQ(chip->ShadowColor(), kColours[static_cast<int>(GetParam().type)].shadow);
}

INSTANTIATE_TEST_SUITE_P(Types, ChipNumberTest,
                         ::testing::Values(NumberCase{TChipType::BlueChip, 5000},
                                           NumberCase{TChipType::RedChip, -5},
                                           NumberCase{TChipType::WhiteChip, 1},
                                           NumberCase{TChipType::GreenChip, 10},
                                           NumberCase{TChipType::YellowChip, 1000},
                                           // Wider than the chip: cut off at its edges.
                                           NumberCase{TChipType::RedChip, -1234567}));

TEST_F(ChipTest, LeavesExactlyTheTwoHundredTwelvePixelsAroundTheDisc) {
  auto chip = NewChip({40, 40}, TChipType::BlueChip, 5000);
  const QImage shown = surface_.OnScreen(chip->geometry());
  int table = 0;
  int tableInDisc = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const bool green = Rgb(shown.pixel(x, y)) == testing::kTableGreen.rgb();
      table += green;
      tableInDisc += green && InDisc(x, y);
    }
  }
  EXPECT_EQ(table, 212);
  EXPECT_EQ(tableInDisc, 0);
}

TEST_F(ChipTest, InAStackTheLaterChipCoversTheEarlierAlsoAfterARepaint) {
  auto lower = NewChip({40, 40}, TChipType::YellowChip, 1000);
  auto upper = NewChip({40, 48}, TChipType::YellowChip, 1000);
  QImage expected = GreenTable();
  Compose(expected, {40, 40}, TChipType::YellowChip, 1000);
  Compose(expected, {40, 48}, TChipType::YellowChip, 1000);
  const QRect stack(40, 40, kSize, kSize + 8);
  EXPECT_EQ(surface_.OnScreen(stack), expected.copy(stack));

  lower->SetChipType(TChipType::RedChip);
  expected = GreenTable();
  Compose(expected, {40, 40}, TChipType::RedChip, 1000);
  Compose(expected, {40, 48}, TChipType::YellowChip, 1000);
  EXPECT_EQ(surface_.OnScreen(stack), expected.copy(stack));
}

TEST_F(ChipTest, NewChipIsARedTen) {
  ChipWidget chip;
  EXPECT_EQ(chip.ChipValue(), 10);
  EXPECT_EQ(chip.ChipType(), TChipType::RedChip);
  EXPECT_EQ(chip.NumberColor(), QColor(128, 0, 0));
  EXPECT_EQ(chip.ShadowColor(), QColor(255, 255, 255));
}

TEST_F(ChipTest, SettersPaintAgainEvenWithTheSameValue) {
  auto chip = NewChip({40, 40}, TChipType::GreenChip, 10);
  testing::TableSurface::Settle();
  testing::PaintCounter paints(chip.get());
  chip->SetChipType(TChipType::GreenChip);
  testing::TableSurface::Settle();
  EXPECT_EQ(paints.count, 1);
  chip->SetChipValue(10);
  testing::TableSurface::Settle();
  EXPECT_EQ(paints.count, 2);
  chip->hide();
  chip->SetChipValue(20);
  testing::TableSurface::Settle();
  EXPECT_EQ(paints.count, 2);
}

TEST_F(ChipTest, AChipMadeAfterTheOthersWereGoneStillDrawsItsFace) {
  NewChip({40, 40}, TChipType::RedChip, 100).reset();
  NewChip({80, 40}, TChipType::RedChip, 100).reset();
  auto again = NewChip({40, 40}, TChipType::WhiteChip, 1);
  QImage expected = GreenTable();
  Compose(expected, {40, 40}, TChipType::WhiteChip, 1);
  EXPECT_EQ(surface_.OnScreen(again->geometry()), expected.copy(again->geometry()));
}

}  // namespace
}  // namespace durorave
