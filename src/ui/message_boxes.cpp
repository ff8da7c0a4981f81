#include "ui/message_boxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>
#include <memory>

namespace durorave {

QString DisplayText(const std::string& text) { return DisplayText(QString::fromStdString(text)); }

QString DisplayText(QString text) {
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

QString BoxTitle(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning:
      return QCoreApplication::translate("MessageBox", "Warning");
    case MessageKind::Error:
      return QCoreApplication::translate("MessageBox", "Error");
    case MessageKind::Confirmation:
      return QCoreApplication::translate("MessageBox", "Confirm");
    case MessageKind::Information:
      break;
  }
  return QCoreApplication::translate("MessageBox", "Information");
}

QMessageBox::Icon BoxIcon(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Error:
      return QMessageBox::Critical;
    case MessageKind::Confirmation:
      return QMessageBox::Question;
    case MessageKind::Information:
      break;
  }
  return QMessageBox::Information;
}

int BoxMinimumWidth(const QString& title) {
  // The window manager's title font, bold and often larger than the
  // program's, stood in for by the program's own.
  QFont font = QApplication::font();
  font.setBold(true);
  if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * 1.25);
  if (font.pixelSize() > 0) font.setPixelSize(qRound(font.pixelSize() * 1.25));
  return QFontMetrics(font).horizontalAdvance(title) + kTitleBarButtonsRoom;
}

QMessageBox* MakeMessageBox(QWidget* parent, MessageKind kind, const std::string& text) {
  // Over a window not (or no longer) shown, the box is centred on the screen.
  auto* box =
      new QMessageBox(BoxIcon(kind), BoxTitle(kind), DisplayText(text), QMessageBox::NoButton,
                      parent && parent->isVisible() ? parent : nullptr);
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose, false);
  // A box sized to a short text leaves its title too little room: a window
  // manager cuts "Information" to "Info…ion" beside its own buttons. The
  // box sizes itself to its layout, so the layout holds the width.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    grid->addItem(new QSpacerItem(BoxMinimumWidth(box->windowTitle()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  return box;
}

bool AskYesNo(QWidget* parent, MessageKind kind, const std::string& text) {
  std::unique_ptr<QMessageBox> box(MakeMessageBox(parent, kind, text));
  box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  // A warning's Yes loses something (the match, unsaved results): a stray
  // Enter must not.
  box->setDefaultButton(kind == MessageKind::Warning ? QMessageBox::No : QMessageBox::Yes);
  box->setEscapeButton(QMessageBox::No);
  return box->exec() == QMessageBox::Yes;
}

void ShowMessageBox(QWidget* parent, MessageKind kind, const std::string& text) {
  std::unique_ptr<QMessageBox> box(MakeMessageBox(parent, kind, text));
  box->setStandardButtons(QMessageBox::Ok);
  box->exec();
}

}  // namespace durorave
