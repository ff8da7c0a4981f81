#include "ui/about_box.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace durorave {

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About Durorave"));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* title = new QLabel(QStringLiteral("Durorave"), this);
  title->setObjectName(QStringLiteral("ProductName"));
  QFont big = title->font();
  big.setPixelSize(24);
  big.setBold(true);
  title->setFont(big);
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);

  auto* version = new QLabel(QStringLiteral("Version v1.03a"), this);
  version->setObjectName(QStringLiteral("Version"));
  version->setAlignment(Qt::AlignCenter);
  layout->addWidget(version);

  auto* about = new QLabel(
      QStringLiteral("Heads-up five-card stud against the computer, with Hong Kong table "
                     "customs.\n同電腦一對一玩五張沙蟹，港式規矩。"),
      this);
  about->setObjectName(QStringLiteral("Comments"));
  about->setAlignment(Qt::AlignCenter);
  layout->addWidget(about);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->setCenterButtons(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

}  // namespace durorave
