#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <string>
#include <vector>

#include "table_surface.h"
#include "ui/fonts.h"

namespace durorave {
namespace {

// The face that draws each character of a caption set in the font, as Qt
// picks it glyph by glyph, and whether it has a glyph for it.
struct Drawn {
  QString family;
  qreal pixelSize;
  bool hasGlyph;
};

std::vector<Drawn> DrawnCharacters(const QFont& font, const QString& caption) {
  QTextLayout layout(caption, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  std::vector<Drawn> drawn;
  for (int i = 0; i < caption.size(); ++i) {
    const int length = caption.at(i).isHighSurrogate() ? 2 : 1;
    const QList<QGlyphRun> runs = layout.glyphRuns(i, length);
    if (runs.isEmpty()) {
      drawn.push_back({QString(), 0, false});
    } else {
      const QList<quint32> glyphs = runs.front().glyphIndexes();
      drawn.push_back({runs.front().rawFont().familyName(), runs.front().rawFont().pixelSize(),
                       !glyphs.isEmpty() && glyphs.front() != 0});
    }
    i += length - 1;
  }
  return drawn;
}

// The first of the clean sans faces installed.
QString LatinFamily() {
  for (const char* family : {"Liberation Sans", "DejaVu Sans"}) {
    QFont font(QString::fromLatin1(family));
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(font).family() == QLatin1String(family)) return QLatin1String(family);
  }
  return {};
}

// Captions of the table in both languages: every letter and digit in the
// clean sans face, every Chinese character (U+2037E too) in the Hong Kong
// CJK face, all at the caption's height.
TEST(TableFonts, LatinLettersAndDigitsInTheSansFaceTheChineseInTheCjkFace) {
  ASSERT_FALSE(TableFontFamily().isEmpty());
  const QString latin = LatinFamily();
  ASSERT_FALSE(latin.isEmpty());
  const QString captions[] = {
      QStringLiteral("Computer 話事"),
      QStringLiteral("現有籌碼 $552"),
      QStringLiteral("Show"),
      QStringLiteral("派牌 $5"),
      QStringLiteral("Follow $1100"),
      QStringLiteral("Bankroll $20"),
      QStringLiteral("我下注 $100\n輪到你"),
      QStringLiteral("開始牌局跟加注賭神賭屎中途離場棄權當輸李") +
          QString::fromUcs4(&kHongKongCharacter, 1) + QStringLiteral("仔"),
  };
  for (int height : {12, 15, 16, 39}) {
    const QFont font = TableFont(height);
    EXPECT_EQ(QFontInfo(font).pixelSize(), height);
    for (const QString& caption : captions) {
      const QList<uint> characters = caption.toUcs4();
      const std::vector<Drawn> drawn = DrawnCharacters(font, caption);
      ASSERT_EQ(drawn.size(), static_cast<size_t>(characters.size()));
      for (size_t i = 0; i < drawn.size(); ++i) {
        const char32_t c = characters[static_cast<qsizetype>(i)];
        const bool letterOrDigit = c < 0x80 && QChar::isLetterOrNumber(c);
        if (!letterOrDigit && !IsChinese(c)) continue;
        SCOPED_TRACE(caption.toStdString() + " at " + std::to_string(height) + ", U+" +
                     QString::number(c, 16).toStdString());
        EXPECT_EQ(drawn[i].family, letterOrDigit ? latin : TableFontFamily());
        EXPECT_EQ(drawn[i].pixelSize, height);
        EXPECT_TRUE(drawn[i].hasGlyph);
      }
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
