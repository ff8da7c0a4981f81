#pragma once

#include <QString>
#include <string>

#include "platform/message_kind.h"

class QDialog;
class QWidget;

namespace durorave {

// What a window does that holds the program or needs a person: questions,
// message boxes, modal dialogs and the wait of a pause. Every window goes
// through one of these, so that a test can stand in for all of it.
class WindowEffects {
 public:
  virtual ~WindowEffects() = default;

  // A modal box with Yes and No over a window; true means Yes.
  virtual bool Ask(QWidget* over, MessageKind kind, const std::string& text);
  // A modal box with a single OK button over a window.
  virtual void ShowMessage(QWidget* over, MessageKind kind, const std::string& text);
  // Runs a modal dialog until it closes.
  virtual void RunDialog(QDialog& dialog);
  // Asks where to save a text file, starting at `suggested`; empty when the
  // person cancels.
  virtual QString SaveFileName(QWidget* over, const QString& title, const QString& suggested);
  virtual void Sleep(int ms);

  // The real boxes, dialogs and waits.
  static WindowEffects& Real();
};

}  // namespace durorave
