#pragma once

#include <QDialog>

#include "lobby/password_prompt_screen.h"

class QLineEdit;
class QPushButton;

namespace durorave {

class HandlerGate;

// The "Password" prompt `TAskPwdForm`: the chosen listed player's password,
// entered masked. OK and Cancel (also Escape) run the prompt's logic through
// the gate of the window that runs the prompt; the logic closes the prompt.
class PasswordPromptDialog : public QDialog, public PasswordPromptWindow {
  Q_OBJECT

 public:
  PasswordPromptDialog(PlayerRegistry& registry, LobbyState& state, const PasswordHashing& hashing,
                       HandlerGate& gate, QWidget* parent = nullptr);

  // PasswordPromptWindow
  void ShowMessage(MessageKind kind, const ShownText& text) override;
  void Close() override;

 public slots:
  // Escape (and Alt+F4, though there is no close box): the same as Cancel.
  void reject() override;

 private:
  PasswordPromptContext context_;
  HandlerGate& gate_;
  QLineEdit* edit1_;
  QPushButton* btOK_;
  QPushButton* btCancel_;
};

}  // namespace durorave
