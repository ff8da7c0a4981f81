#include "ui/table_fonts.h"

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

}  // namespace durorave
