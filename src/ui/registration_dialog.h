#pragma once

#include <QDialog>

#include "lobby/registration_screen.h"

class QLineEdit;
class QPushButton;

namespace durorave {

class HandlerGate;

// The "New Player Registry" dialog `TNewRegForm`: a name and an optional
// password for a new player, opened empty. OK, Cancel, Escape and the close
// box run the registration's logic through the gate of the window that runs
// the dialog; the logic closes the dialog.
class RegistrationDialog : public QDialog, public RegistrationWindow {
  Q_OBJECT

 public:
  RegistrationDialog(PlayerRegistry& registry, LobbyState& state, LobbyDisplay& lobby,
                     const PasswordHashing& hashing, HandlerGate& gate, QWidget* parent = nullptr);

  // RegistrationWindow
  void ShowMessage(MessageKind kind, const ShownText& text) override;
  void Close() override;

 public slots:
  // Escape and the close box: the same as Cancel.
  void reject() override;

 private:
  RegistrationContext context_;
  HandlerGate& gate_;
  QLineEdit* edName_;
  QLineEdit* edPassword_;
  QPushButton* btOk_;
  QPushButton* btCancal_;
};

}  // namespace durorave
