#include "ui/help_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

#include "ui/fonts.h"
#include "ui/language.h"

namespace durorave {

namespace {

// A page of the help in the language spoken.
QUrl HelpPage(const QString& page) {
  const std::string_view folder = CurrentLanguage().HelpPages;
  return QUrl(QStringLiteral("qrc") +
              QString::fromLatin1(folder.data(), static_cast<qsizetype>(folder.size())) + page);
}

const QString kContents = QStringLiteral("index.html");
// Latin text's pixel size in the pages, in their two levels of headings and
// on the buttons.
constexpr int kText = 15;
constexpr int kHeading1 = 30;
constexpr int kHeading2 = 23;
constexpr int kButton = 13;

// The pages' style: the Chinese (class "zh") a size larger than the Latin
// text beside it, so that both look alike (fonts.h). The headings are
// paragraphs of classes "h1" and "h2": Qt sizes its own headings relative to
// the text, leaving no room for a size of the Chinese within them.
QString PageStyle() {
  return QStringLiteral(
             ".h1 { font-size: %1px; font-weight: bold; margin-top: 18px; margin-bottom: 12px } "
             ".h2 { font-size: %2px; font-weight: bold; margin-top: 16px; margin-bottom: 12px } "
             ".zh { font-size: %3px } .h1 .zh { font-size: %4px } .h2 .zh { font-size: %5px }")
      .arg(kHeading1)
      .arg(kHeading2)
      .arg(ChinesePixelSize(kText))
      .arg(ChinesePixelSize(kHeading1))
      .arg(ChinesePixelSize(kHeading2));
}

// The page with each run of Chinese in its body's text marked class "zh",
// and its headings made paragraphs of classes "h1" and "h2".
QString MarkChinese(const QString& html) {
  const qsizetype body = html.indexOf(QStringLiteral("<body"));
  if (body < 0) return html;
  QString marked = html.left(body);
  QString tag;  // the tag being read, from its "<"
  bool inChinese = false;
  for (const uint u : html.mid(body).toUcs4()) {
    const char32_t c = u;
    const QString character = QString::fromUcs4(&c, 1);
    if (!tag.isEmpty() || c == U'<') {
      tag += character;
      if (c != U'>') continue;
      for (const char* level : {"h1", "h2"}) {
        const QString name = QString::fromLatin1(level);
        if (tag == "<" + name + ">") tag = "<p class=\"" + name + "\">";
        if (tag == "</" + name + ">") tag = QStringLiteral("</p>");
      }
      marked += tag;
      tag.clear();
      continue;
    }
    const bool chinese = IsChinese(c);
    if (chinese != inChinese)
      marked += chinese ? QStringLiteral("<span class=\"zh\">") : QStringLiteral("</span>");
    inChinese = chinese;
    marked += character;
  }
  return marked;
}

// The help pages as they are built in, their Chinese marked for the style.
class HelpBrowser : public QTextBrowser {
 public:
  explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    document()->setDefaultStyleSheet(PageStyle());
  }

  QVariant loadResource(int type, const QUrl& name) override {
    const QVariant page = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::HtmlResource) return page;
    const QString html = page.userType() == QMetaType::QByteArray
                             ? QString::fromUtf8(page.toByteArray())
                             : page.toString();
    return MarkChinese(html);
  }
};

// A button whose caption mixes Latin and Chinese, drawn with the Chinese a
// size larger as in the pages. The caption stays the button's text, which
// gives its shortcut and its accessible name.
class MixedCaptionButton : public QPushButton {
 public:
  MixedCaptionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    QFont latin = font();
    latin.setPixelSize(kButton);
    setFont(latin);
  }

  QSize sizeHint() const override {
    const QSize caption = Caption(palette().color(QPalette::ButtonText))->size().toSize();
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, caption, this);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    const auto caption = Caption(ink);
    const QSizeF size = caption->size();
    painter.translate((width() - size.width()) / 2, (height() - size.height()) / 2);
    caption->drawContents(&painter);
  }

 private:
  std::unique_ptr<QTextDocument> Caption(const QColor& ink) const {
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    document->setDefaultFont(font());
    document->setHtml(
        QStringLiteral("<span style=\"color: %1\">%2</span>")
            .arg(ink.name(), WithChineseMarked(text(),
                                               QStringLiteral("<span style=\"font-size: %1px\">")
                                                   .arg(ChinesePixelSize(kButton)),
                                               true)));
    return document;
  }
};

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(640, 560);

  contents_ = new MixedCaptionButton(QString(), this);
  contents_->setObjectName(QStringLiteral("HelpContents"));
  back_ = new MixedCaptionButton(QString(), this);
  back_->setObjectName(QStringLiteral("HelpBack"));
  TranslateOwnTexts();
  browser_ = new HelpBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  // Latin text in a sans face, Chinese in the table's face, a size larger.
  QFont text = browser_->font();
  text.setFamilies({QStringLiteral("DejaVu Sans"), TableFontFamily()});
  text.setPixelSize(kText);
  browser_->setFont(text);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents_);
  buttons->addWidget(back_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);

  connect(contents_, &QPushButton::clicked, this,
          [this] { browser_->setSource(HelpPage(kContents)); });
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  back_->setEnabled(false);
}

void HelpWindow::ShowContents() {
  browser_->setSource(HelpPage(kContents));
  show();
  raise();
}

void HelpWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  TranslateOwnTexts();
  // The page open stays open, in the language chosen.
  const QUrl page = HelpPage(browser_->source().fileName());
  if (!browser_->source().isEmpty() && browser_->source() != page) {
    browser_->setSource(page);
    browser_->clearHistory();
  }
}

void HelpWindow::TranslateOwnTexts() {
  setWindowTitle(tr("Durorave Help 說明"));
  contents_->setText(tr("&Contents 目錄"));
  back_->setText(tr("&Back 返回"));
}

}  // namespace durorave
