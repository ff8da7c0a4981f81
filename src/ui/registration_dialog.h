#pragma once

#include <QDialog>

#include "lobby/registration_screen.h"

class QLineEdit;
class QPushButton;

namespace durorave {

// The "New Player Registry" dialog `TNewRegForm`: a name and an optional
// password for a new player. OK, Cancel, Escape and the close box run the
// registration's logic; the logic closes the dialog.
class RegistrationDialog : public QDialog, public RegistrationWindow {
  Q_OBJECT

 public:
  RegistrationDialog(PlayerRegistry& registry, LobbyState& state, LobbyWindow& lobby,
                     const PasswordHashing& hashing, QWidget* parent = nullptr);

  // RegistrationWindow
  std::string EdNameText() const override;
  void SetEdNameText(const std::string& text) override;
  std::string EdPasswordText() const override;
  void SetEdPasswordText(const std::string& text) override;
  void ShowMessage(MessageKind kind, const std::string& text) override;
  void Close() override;

 public slots:
  // Escape and the close box: the same as Cancel.
  void reject() override;

 private:
  RegistrationContext context_;
  QLineEdit* edName_;
  QLineEdit* edPassword_;
  QPushButton* btOk_;
  QPushButton* btCancal_;
};

}  // namespace durorave
