#pragma once

#include <QFont>
#include <QString>

namespace durorave {

// The character the Big5-HKSCS texts need beyond plain Big5 (FA60).
constexpr char32_t kHongKongCharacter = 0x2037E;

// The installed face that stands in for "Modern": the first of a few CJK
// faces from Debian that shows Traditional Chinese including U+2037E. Empty
// when none is installed.
QString TableFontFamily();

// The table's texts with the given character height in pixels (internal
// leading not counted, which is Qt's pixel size): Latin letters and digits
// in a clean sans face (the CJK faces' own are hard to read at these sizes:
// l and 1 look alike), the Chinese in that face. Qt picks the face glyph by
// glyph.
QFont TableFont(int characterHeight);

// The small sans-serif that prints the chips' numbers, standing in for an
// 8-point "MS Sans Serif": DejaVu Sans at 10 pixels, whose digits are 6
// pixels wide like that font's, so "5000" fits well inside the disc.
QFont ChipNumberFont();

// The lobby's and its dialogs' stand-in for "MS Sans Serif", the same as
// the table's: Liberation Sans (else DejaVu Sans) for Latin text, the
// table's Hong Kong CJK face for the Chinese.
QFont LobbyFont(int pixelSize);
// The fixed-pitch variant (the ranking grid, the password prompt's entry):
// DejaVu Sans Mono before the same CJK face.
QFont LobbyFixedFont(int pixelSize);

// Chinese beside Latin text: AR PL UMing draws its ideographs at small
// pixel sizes from bitmaps a size smaller and lighter than DejaVu Sans's or
// Liberation Sans's letters of that size, so mixed texts (the help, the
// About box) set the Chinese this much larger, where it looks as large.
inline constexpr double kChineseToLatin = 1.2;
int ChinesePixelSize(int latinPixelSize);

// A Han character, CJK punctuation or a full-width form (U+2037E, outside
// the Basic Multilingual Plane, too).
bool IsChinese(char32_t character);

// The plain text as rich text: escaped, "&" marking the accelerator as an
// underlined letter when `accelerator`, line breaks kept, and each run of
// Chinese wrapped between `open` and "</span>".
QString WithChineseMarked(const QString& plain, const QString& open, bool accelerator = false);

}  // namespace durorave
