#include "ui/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontMetrics>
#include <QStringList>

namespace durorave {

namespace {

// Hong Kong forms first; all come with fonts-arphic-uming or -ukai, or
// fonts-noto-cjk.
constexpr const char* kCandidates[] = {"AR PL UMing HK", "AR PL UMing TW",   "AR PL UKai HK",
                                       "AR PL UKai TW",  "Noto Sans CJK HK", "Noto Sans CJK TC"};

bool IsCandidate(const FcChar8* family) {
  for (const char* candidate : kCandidates)
    if (FcStrCmp(family, reinterpret_cast<const FcChar8*>(candidate)) == 0) return true;
  return false;
}

// One fontconfig match for the candidates and the character: coverage of
// the character outranks the family in fontconfig's matching, so the match is
// the first candidate that has it, as a look through every installed family
// would find, without Qt loading each candidate to ask.
QString MatchTableFontFamily() {
  FcPattern* pattern = FcPatternCreate();
  for (const char* candidate : kCandidates)
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(candidate));
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, kHongKongCharacter);
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  FcCharSetDestroy(wanted);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  QString family;
  FcCharSet* has = nullptr;
  if (match && FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
      FcCharSetHasChar(has, kHongKongCharacter)) {
    // Whatever else matched (another CJK face) is not one of ours.
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
      if (IsCandidate(name)) {
        family = QString::fromUtf8(reinterpret_cast<const char*>(name));
        break;
      }
    }
  }
  if (match) FcPatternDestroy(match);
  return family;
}

}  // namespace

QString TableFontFamily() {
  // Asked for by every font of the lobby and the table; the fonts installed
  // do not change under a running game.
  static const QString family = MatchTableFontFamily();
  return family;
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

// Liberation Sans has Arial's narrow widths, so that the texts fit the
// controls' fixed sizes.
QFont SansBeforeChinese(int pixelSize) {
  return FontOf({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                QFont::SansSerif, pixelSize);
}

}  // namespace

QFont TableFont(int characterHeight) { return SansBeforeChinese(characterHeight); }

QFont LobbyFont(int pixelSize) { return SansBeforeChinese(pixelSize); }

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
