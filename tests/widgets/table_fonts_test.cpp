#include <gtest/gtest.h>

#include <QFontDatabase>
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

// The one fontconfig match picks what a look through every installed family
// would: the first of the Debian faces, Hong Kong forms first, that has
// U+2037E.
TEST(TableFonts, TheMatchIsTheFirstCandidateThatHasTheHongKongCharacter) {
  const QStringList installed = QFontDatabase::families();
  QString first;
  for (const char* candidate : {"AR PL UMing HK", "AR PL UMing TW", "AR PL UKai HK",
                                "AR PL UKai TW", "Noto Sans CJK HK", "Noto Sans CJK TC"}) {
    QFont font(QString::fromLatin1(candidate));
    font.setStyleStrategy(QFont::NoFontMerging);
    if (installed.contains(font.family()) && QFontMetrics(font).inFontUcs4(kHongKongCharacter)) {
      first = font.family();
      break;
    }
  }
  EXPECT_EQ(TableFontFamily(), first);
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

// Mixed captions as rich text: each Chinese run in the given span, the rest
// escaped, an accelerator's letter underlined once.
TEST(MixedTexts, MarkTheChineseRunsForTheirLargerSize) {
  struct Case {
    const char* plain;
    bool accelerator;
    const char* rich;
  };
  const Case cases[] = {
      {"&Contents 目錄", true, "<u>C</u>ontents <z>目錄</span>"},
      {"&Back 返回", false, "&amp;Back <z>返回</span>"},
      {"a < b 同電腦。x", false, "a &lt; b <z>同電腦。</span>x"},
      {"李\U0002037E仔\n$5 &&1", true, "<z>李\U0002037E仔</span><br>$5 &amp;1"},
      {"Latin only", true, "Latin only"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithChineseMarked(QString::fromUtf8(c.plain), "<z>", c.accelerator),
              QString::fromUtf8(c.rich))
        << c.plain;
  }
  EXPECT_EQ(ChinesePixelSize(15), 18);
}

}  // namespace
}  // namespace durorave
