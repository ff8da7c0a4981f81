#include "ui/window_effects.h"

#include <QDialog>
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

void WindowEffects::Sleep(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

WindowEffects& WindowEffects::Real() {
  static WindowEffects real;
  return real;
}

}  // namespace durorave
