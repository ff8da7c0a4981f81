#include "ui/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace durorave {

QString TableFontFamily() {
  // Hong Kong forms first; all come with fonts-arphic-uming or -ukai.
  static const QStringList kCandidates = {
      QStringLiteral("AR PL UMing HK"),   QStringLiteral("AR PL UMing TW"),
      QStringLiteral("AR PL UKai HK"),    QStringLiteral("AR PL UKai TW"),
      QStringLiteral("Noto Sans CJK HK"), QStringLiteral("Noto Sans CJK TC")};
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : kCandidates) {
    if (!installed.contains(family)) continue;
    QFont font(family);
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontMetrics(font).inFontUcs4(kHongKongCharacter)) return family;
  }
  return {};
}

QFont TableFont(int characterHeight) {
  QFont font;
  const QString family = TableFontFamily();
  if (!family.isEmpty()) font.setFamily(family);
  font.setPixelSize(characterHeight);
  return font;
}

QFont ChipNumberFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(10);
  // Crisp one-colour digits, as on a bitmap font.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

namespace {

QFont FontOf(QStringList families, QFont::StyleHint hint, int pixelSize) {
  // Named, so that the Chinese never falls back to a mainland face.
  const QString cjk = TableFontFamily();
  if (!cjk.isEmpty()) families << cjk;
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(hint);
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace

QFont LobbyFont(int pixelSize) {
  // Liberation Sans has Arial's narrow widths, so that the texts fit the
  // controls' fixed sizes.
  return FontOf({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                QFont::SansSerif, pixelSize);
}

QFont LobbyFixedFont(int pixelSize) {
  QFont font = FontOf({QStringLiteral("DejaVu Sans Mono")}, QFont::Monospace, pixelSize);
  font.setFixedPitch(true);
  return font;
}

int ChinesePixelSize(int latinPixelSize) { return qRound(latinPixelSize * kChineseToLatin); }

bool IsChinese(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

QString WithChineseMarked(const QString& plain, const QString& open, bool accelerator) {
  QString rich;
  bool inChinese = false;
  bool marked = false;
  const QList<uint> characters = plain.toUcs4();
  for (qsizetype i = 0; i < characters.size(); ++i) {
    const char32_t c = characters[i];
    const bool chinese = IsChinese(c);
    if (chinese != inChinese) rich += chinese ? open : QStringLiteral("</span>");
    inChinese = chinese;
    if (accelerator && c == U'&' && i + 1 < characters.size()) {
      const char32_t next = characters[++i];
      const QString letter = QString::fromUcs4(&next, 1).toHtmlEscaped();
      rich +=
          next == U'&' || marked ? letter : QStringLiteral("<u>") + letter + QStringLiteral("</u>");
      marked = marked || next != U'&';
    } else if (c == U'\n') {
      rich += QStringLiteral("<br>");
    } else {
      rich += QString::fromUcs4(&c, 1).toHtmlEscaped();
    }
  }
  if (inChinese) rich += QStringLiteral("</span>");
  return rich;
}

}  // namespace durorave
