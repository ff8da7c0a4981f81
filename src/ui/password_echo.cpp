#include "ui/password_echo.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace durorave {

namespace {

// The application's style, but for the mask character.
class AsteriskStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '*';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

void MaskWithAsterisks(QLineEdit* edit) {
  auto* style = new AsteriskStyle;
  // A widget does not own the style it is given: this one goes with the edit box.
  style->setParent(edit);
  edit->setStyle(style);
  edit->setEchoMode(QLineEdit::Password);
}

}  // namespace durorave
