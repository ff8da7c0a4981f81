#include "ui/lobby_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "platform/platform_error.h"

namespace durorave {

namespace {

struct BoxLook {
  QMessageBox::Icon icon;
  const char* title;
};

BoxLook LookOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information:
      return {QMessageBox::Information, "Information"};
    case MessageKind::Warning:
      return {QMessageBox::Warning, "Warning"};
    case MessageKind::Error:
      return {QMessageBox::Critical, "Error"};
    case MessageKind::Confirmation:
      break;
  }
  return {QMessageBox::Question, "Confirm"};
}

void RunBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
  // Over a window not (or no longer) shown, the box is centred on the screen.
  QMessageBox box(icon, title, text, QMessageBox::Ok,
                  parent && parent->isVisible() ? parent : nullptr);
  // A player's name is never markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

QString DisplayText(const std::string& utf8) {
  return QString::fromStdString(utf8).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void ShowMessageBox(QWidget* parent, MessageKind kind, const std::string& text) {
  const BoxLook look = LookOf(kind);
  RunBox(parent, look.icon, QString::fromLatin1(look.title), DisplayText(text));
}

void RunLobbyHandler(QWidget* parent, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const PlatformError& error) {
    RunBox(parent, QMessageBox::Critical, QApplication::applicationName(),
           QString::fromStdString(error.what()));
  }
}

}  // namespace durorave
