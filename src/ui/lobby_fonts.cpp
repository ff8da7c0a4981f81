#include "ui/lobby_fonts.h"

#include <QStringList>

#include "ui/table_fonts.h"

namespace durorave {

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
