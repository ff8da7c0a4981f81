#include "lobby_typing.h"

#include <QTest>

namespace durorave {

void TypeCharacters(QWidget* widget, const QString& text) {
  for (char32_t character : text.toUcs4())
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                        Qt::NoModifier);
}

}  // namespace durorave
