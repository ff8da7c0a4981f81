#pragma once

#include <QString>

class QWidget;

namespace durorave {

// Types text into the widget one character at a time, as a keyboard does:
// a character beyond the 16-bit range arrives whole, not as two halves
// (which QTest::keyClicks would send).
void TypeCharacters(QWidget* widget, const QString& text);

}  // namespace durorave
