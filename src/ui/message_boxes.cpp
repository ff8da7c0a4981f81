#include "ui/message_boxes.h"

#include <QWidget>
#include <memory>

namespace durorave {

QString DisplayText(const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

QString BoxTitle(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning:
      return QStringLiteral("Warning");
    case MessageKind::Error:
      return QStringLiteral("Error");
    case MessageKind::Confirmation:
      return QStringLiteral("Confirm");
    case MessageKind::Information:
      break;
  }
  return QStringLiteral("Information");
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

QMessageBox* MakeMessageBox(QWidget* parent, MessageKind kind, const std::string& text) {
  // Over a window not (or no longer) shown, the box is centred on the screen.
  auto* box =
      new QMessageBox(BoxIcon(kind), BoxTitle(kind), DisplayText(text), QMessageBox::NoButton,
                      parent && parent->isVisible() ? parent : nullptr);
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose, false);
  return box;
}

bool AskYesNo(QWidget* parent, MessageKind kind, const std::string& text) {
  std::unique_ptr<QMessageBox> box(MakeMessageBox(parent, kind, text));
  box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box->setDefaultButton(QMessageBox::Yes);
  box->setEscapeButton(QMessageBox::No);
  return box->exec() == QMessageBox::Yes;
}

void ShowMessageBox(QWidget* parent, MessageKind kind, const std::string& text) {
  std::unique_ptr<QMessageBox> box(MakeMessageBox(parent, kind, text));
  box->setStandardButtons(QMessageBox::Ok);
  box->exec();
}

}  // namespace durorave
