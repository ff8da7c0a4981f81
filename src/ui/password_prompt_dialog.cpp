#include "ui/password_prompt_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/fonts.h"
#include "ui/message_boxes.h"
#include "ui/password_echo.h"
#include "ui/placed_button.h"

namespace durorave {

PasswordPromptDialog::PasswordPromptDialog(PlayerRegistry& registry, LobbyState& state,
                                           const PasswordHashing& hashing, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_{registry, state, *this, hashing} {
  setObjectName(QStringLiteral("AskPwdForm"));
  setWindowTitle(QStringLiteral("Password"));
  setFont(LobbyFont(11));
  setFixedSize(209, 115);

  auto* ask = new QLabel(QStringLiteral("請輸入密碼核實身份"), this);
  ask->setObjectName(QStringLiteral("StaticText1"));
  ask->setTextFormat(Qt::PlainText);
  ask->setFont(LobbyFont(16));
  ask->setGeometry(32, 16, 148, 24);

  edit1_ = new QLineEdit(this);
  edit1_->setObjectName(QStringLiteral("Edit1"));
  edit1_->setAccessibleName(QStringLiteral("Password"));
  MaskWithAsterisks(edit1_);
  QFont bold = LobbyFixedFont(13);
  bold.setBold(true);
  edit1_->setFont(bold);
  edit1_->setGeometry(16, 40, 177, 24);

  btOK_ = MakePlacedButton(this, "btOK", QStringLiteral("OK"), {16, 80, 57, 25});
  btOK_->setDefault(true);
  btCancel_ = MakePlacedButton(this, "btCancel", QStringLiteral("Cancel"), {136, 80, 57, 25});
  setTabOrder(edit1_, btOK_);
  setTabOrder(btOK_, btCancel_);
  edit1_->setFocus();

  connect(btOK_, &QPushButton::clicked, this,
          [this] { RunWindowHandler(this, [this] { ConfirmPassword(context_); }); });
  connect(btCancel_, &QPushButton::clicked, this,
          [this] { RunWindowHandler(this, [this] { CancelPasswordPrompt(context_); }); });
}

std::string PasswordPromptDialog::Edit1Text() const { return edit1_->text().toStdString(); }

void PasswordPromptDialog::ShowMessage(MessageKind kind, const std::string& text) {
  ShowMessageBox(this, kind, text);
}

void PasswordPromptDialog::Close() { done(Accepted); }

void PasswordPromptDialog::reject() {
  RunWindowHandler(this, [this] { CancelPasswordPrompt(context_); });
}

}  // namespace durorave
