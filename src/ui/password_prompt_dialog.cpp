#include "ui/password_prompt_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/fonts.h"
#include "ui/handler_gate.h"
#include "ui/language.h"
#include "ui/password_echo.h"
#include "ui/placed_button.h"
#include "ui/window_effects.h"

namespace durorave {

PasswordPromptDialog::PasswordPromptDialog(PlayerRegistry& registry, LobbyState& state,
                                           const PasswordHashing& hashing, HandlerGate& gate,
                                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_{registry, state, *this, hashing},
      gate_(gate) {
  setObjectName(QStringLiteral("AskPwdForm"));
  setWindowTitle(tr("Password"));
  setFont(LobbyFont(11));
  setFixedSize(209, 115);

  auto* ask = new QLabel(tr("請輸入密碼核實身份"), this);
  ask->setObjectName(QStringLiteral("StaticText1"));
  ask->setTextFormat(Qt::PlainText);
  ask->setFont(LobbyFont(16));
  ask->setGeometry(32, 16, 148, 24);

  edit1_ = new QLineEdit(this);
  edit1_->setObjectName(QStringLiteral("Edit1"));
  edit1_->setAccessibleName(tr("Password"));
  MaskWithAsterisks(edit1_);
  QFont bold = LobbyFixedFont(13);
  bold.setBold(true);
  edit1_->setFont(bold);
  edit1_->setGeometry(16, 40, 177, 24);

  btOK_ = MakePlacedButton(this, "btOK", tr("OK"), {16, 80, 57, 25});
  btOK_->setDefault(true);
  btCancel_ = MakePlacedButton(this, "btCancel", tr("Cancel"), {136, 80, 57, 25});
  setTabOrder(edit1_, btOK_);
  setTabOrder(btOK_, btCancel_);
  edit1_->setFocus();

  connect(btOK_, &QPushButton::clicked, this, [this] {
    gate_.Run([this, entry = edit1_->text().toStdString()] { ConfirmPassword(context_, entry); },
              this);
  });
  connect(btCancel_, &QPushButton::clicked, this, &PasswordPromptDialog::reject);
}

void PasswordPromptDialog::ShowMessage(MessageKind kind, const ShownText& text) {
  gate_.Effects().ShowMessage(this, kind, GameText(text).toStdString());
  // A wrong entry stays, selected once the box is answered, so that typing
  // again replaces it. Selected only now: the box's taking the focus may
  // clear a selection made before it.
  edit1_->setFocus();
  edit1_->selectAll();
}

void PasswordPromptDialog::Close() { done(Accepted); }

void PasswordPromptDialog::reject() {
  gate_.Run([this] { CancelPasswordPrompt(context_); }, this);
}

}  // namespace durorave
