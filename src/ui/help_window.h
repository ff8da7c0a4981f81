#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace durorave {

// The program's own help: pages built into the program, in Chinese (of the
// language spoken, Traditional for English) with English, opened at the
// contents page. It stays open beside
// the table while the game goes on.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the contents page and brings the window to the front, leaving the
  // keyboard where it is: the help takes it only when clicked.
  void ShowContents();
  QTextBrowser* Browser() const { return browser_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void TranslateOwnTexts();

  QPushButton* contents_;
  QPushButton* back_;
  QTextBrowser* browser_;
};

}  // namespace durorave
