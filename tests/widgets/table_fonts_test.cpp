#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "table_surface.h"
#include "ui/fonts.h"

namespace durorave {
namespace {

TEST(TableFonts, TheTableFaceShowsTheHongKongTextsAtTheirHeights) {
  ASSERT_FALSE(TableFontFamily().isEmpty());
  for (int height : {12, 15, 16}) {
    const QFont font = TableFont(height);
    EXPECT_EQ(QFontInfo(font).family(), TableFontFamily());
    EXPECT_EQ(QFontInfo(font).pixelSize(), height);
    const QFontMetrics metrics(font);
    const QString texts = QStringLiteral("開始牌局派牌跟加注現有籌碼賭神賭屎中途離場棄權當輸") +
                          QString::fromUcs4(&kHongKongCharacter, 1);
    for (char32_t c : texts.toUcs4()) {
      EXPECT_TRUE(metrics.inFontUcs4(c)) << std::hex << static_cast<uint32_t>(c);
    }
  }
}

TEST(TableFonts, ChipNumbersFitInsideTheDisc) {
  // Draws "5000" and its shadow where a chip puts them and checks that no
  // ink falls outside the disc.
  QImage ink(32, 32, QImage::Format_RGB32);
  ink.fill(Qt::black);
  QPainter painter(&ink);
  painter.setFont(ChipNumberFont());
  const QFontMetrics metrics = painter.fontMetrics();
  const QString text = QStringLiteral("5000");
  const int x = 16 - metrics.horizontalAdvance(text) / 2;
  const int y = 16 - metrics.height() / 2 + metrics.ascent();
  painter.setPen(Qt::white);
  painter.drawText(x, y, text);
  painter.drawText(x - 1, y - 1, text);
  painter.end();
  int inked = 0;
  for (int row = 0; row < 32; ++row) {
    for (int column = 0; column < 32; ++column) {
      if (testing::Rgb(ink.pixel(column, row)) == 0xff000000u) continue;
      ++inked;
      EXPECT_TRUE(testing::InDisc(column, row)) << column << "," << row;
    }
  }
  EXPECT_GT(inked, 20);
  EXPECT_LE(metrics.horizontalAdvance(text), 30);
}

}  // namespace
}  // namespace durorave
