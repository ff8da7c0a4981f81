#include "ui/about_box.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/fonts.h"

namespace durorave {

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("About Durorave"));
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

  auto* version = new QLabel(tr("Version v%1").arg(QStringLiteral(DURORAVE_VERSION)), this);
  version->setObjectName(QStringLiteral("Version"));
  version->setAlignment(Qt::AlignCenter);
  layout->addWidget(version);

  const QString comments =
      tr("Heads-up five-card stud against the computer, with Hong Kong table "
         "customs.\n同電腦一對一玩五張沙蟹，港式規矩。");
  // The Chinese a size larger than the Latin text, where both look alike.
  QFont latin = font();
  latin.setFamilies({QStringLiteral("DejaVu Sans"), TableFontFamily()});
  latin.setPixelSize(13);
  auto* about =
      new QLabel(WithChineseMarked(comments, QStringLiteral("<span style=\"font-size: %1px\">")
                                                 .arg(ChinesePixelSize(latin.pixelSize()))),
                 this);
  about->setTextFormat(Qt::RichText);
  about->setFont(latin);
  about->setAccessibleName(comments);
  about->setObjectName(QStringLiteral("Comments"));
  about->setAlignment(Qt::AlignCenter);
  layout->addWidget(about);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->setCenterButtons(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

}  // namespace durorave
