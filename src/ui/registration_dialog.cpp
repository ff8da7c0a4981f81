#include "ui/registration_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "records/typed_text.h"
#include "ui/fonts.h"
#include "ui/handler_gate.h"
#include "ui/language.h"
#include "ui/password_echo.h"
#include "ui/placed_button.h"
#include "ui/registration_field_filter.h"
#include "ui/window_effects.h"

namespace durorave {

namespace {

QLabel* MakeText(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(place);
  return label;
}

}  // namespace

RegistrationDialog::RegistrationDialog(PlayerRegistry& registry, LobbyState& state,
                                       LobbyDisplay& lobby, const PasswordHashing& hashing,
                                       HandlerGate& gate, QWidget* parent)
    : QDialog(parent), context_{registry, state, lobby, *this, hashing}, gate_(gate) {
  setObjectName(QStringLiteral("NewRegForm"));
  setWindowTitle(tr("New Player Registry"));
  setFont(LobbyFont(13));
  resize(329, 180);

  // The frame first, so that the texts inside it are drawn over it.
  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(16, 48, 297, 81);

  MakeText(this, "StaticText2", tr("New Player Name"), {24, 16, 113, 20});
  edName_ = new QLineEdit(this);
  edName_->setObjectName(QStringLiteral("EdName"));
  edName_->setAccessibleName(tr("Name"));
  edName_->setValidator(new TypedTextValidator(&TypedName, edName_));
  edName_->setGeometry(144, 8, 169, 24);

  QLabel* advice = MakeText(this, "StaticText1",
                            tr("為免不法分子盜用你的名字在賭壇胡作非為，你可以加上密碼保護"
                               "(要緊記自己的密碼啊！)"),
                            {24, 56, 281, 33});
  advice->setWordWrap(true);
  QPalette blue = advice->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  advice->setPalette(blue);

  MakeText(this, "StaticText3", tr("Password"), {72, 104, 64, 20});
  edPassword_ = new QLineEdit(this);
  edPassword_->setObjectName(QStringLiteral("EdPassword"));
  edPassword_->setAccessibleName(tr("Password"));
  MaskWithAsterisks(edPassword_);
  edPassword_->setValidator(new TypedTextValidator(&TypedPassword, edPassword_));
  QFont bold = font();
  bold.setBold(true);
  edPassword_->setFont(bold);
  edPassword_->setGeometry(144, 96, 161, 24);

  btOk_ = MakePlacedButton(this, "BtOk", tr("OK"), {48, 144, 73, 25});
  btOk_->setDefault(true);
  btCancal_ = MakePlacedButton(this, "BtCancal", tr("Cancal"), {208, 144, 73, 25});
  setTabOrder(edName_, edPassword_);
  setTabOrder(edPassword_, btOk_);
  setTabOrder(btOk_, btCancal_);
  edName_->setFocus();

  connect(btOk_, &QPushButton::clicked, this, [this] {
    gate_.Run(
        [this, name = edName_->text().toStdString(), password = edPassword_->text().toStdString()] {
          ConfirmRegistration(context_, name, password);
        },
        this);
  });
  connect(btCancal_, &QPushButton::clicked, this, &RegistrationDialog::reject);
}

void RegistrationDialog::ShowMessage(MessageKind kind, const ShownText& text) {
  gate_.Effects().ShowMessage(this, kind, GameText(text).toStdString());
}

void RegistrationDialog::Close() { done(Accepted); }

void RegistrationDialog::reject() {
  gate_.Run([this] { CancelRegistration(context_); }, this);
}

}  // namespace durorave
