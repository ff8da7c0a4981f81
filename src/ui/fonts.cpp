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

}  // namespace durorave
