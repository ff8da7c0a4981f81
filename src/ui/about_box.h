#pragma once

#include <QDialog>

namespace durorave {

// TAboutBox: the program's title, its version and what the game is.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace durorave
