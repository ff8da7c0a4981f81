#include "ui/window_effects.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QThread>

#include "ui/message_boxes.h"

namespace durorave {

bool WindowEffects::Ask(QWidget* over, MessageKind kind, const std::string& text) {
  return AskYesNo(over, kind, text);
}

void WindowEffects::ShowMessage(QWidget* over, MessageKind kind, const std::string& text) {
  ShowMessageBox(over, kind, text);
}

void WindowEffects::RunDialog(QDialog& dialog) { dialog.exec(); }

QString WindowEffects::SaveFileName(QWidget* over, const QString& title, const QString& suggested) {
  return QFileDialog::getSaveFileName(
      over, title, suggested,
      QStringLiteral("Text files (*.txt);;") +
          QCoreApplication::translate("HandHistory", "CSV, one line per action (*.csv)") +
          QStringLiteral(";;All files (*)"));
}

void WindowEffects::Sleep(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

WindowEffects& WindowEffects::Real() {
  static WindowEffects real;
  return real;
}

}  // namespace durorave
