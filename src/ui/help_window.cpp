#include "ui/help_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/fonts.h"

namespace durorave {

namespace {
const QUrl kContents(QStringLiteral("qrc:/help/index.html"));
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Durorave Help 說明"));
  resize(640, 560);

  auto* contents = new QPushButton(QStringLiteral("&Contents 目錄"), this);
  contents->setObjectName(QStringLiteral("HelpContents"));
  auto* back = new QPushButton(QStringLiteral("&Back 返回"), this);
  back->setObjectName(QStringLiteral("HelpBack"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  // Latin text in a sans face, Chinese in the table's face, both large enough
  // for the Chinese strokes to read clearly.
  QFont text = browser_->font();
  text.setFamilies({QStringLiteral("DejaVu Sans"), TableFontFamily()});
  text.setPixelSize(15);
  browser_->setFont(text);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);

  connect(contents, &QPushButton::clicked, this, [this] { browser_->setSource(kContents); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  back->setEnabled(false);
}

void HelpWindow::ShowContents() {
  browser_->setSource(kContents);
  show();
  raise();
  activateWindow();
}

}  // namespace durorave
