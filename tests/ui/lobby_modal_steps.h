#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>

namespace durorave {

// Answers the modal windows that an action opens, in order, as a user
// would. Each step waits until a window of its kind is the active modal one
// and the active window (and not the one the step before answered) and runs inside that window's
// modal loop. A modal window that no step expects is closed after a while,
// and the test fails.
class ModalSteps {
 public:
  ModalSteps() = default;
  ModalSteps(const ModalSteps&) = delete;
  ModalSteps& operator=(const ModalSteps&) = delete;

  template <typename Window>
  ModalSteps& Then(std::function<void(Window&)> step) {
    steps_.push_back({Window::staticMetaObject.className(),
                      [](QWidget* w) { return qobject_cast<Window*>(w) != nullptr; },
                      [step](QWidget* w) { step(*qobject_cast<Window*>(w)); }});
    return *this;
  }
  // A message box with this icon, title and text, answered with its OK.
  ModalSteps& ThenBox(QMessageBox::Icon icon, const QString& title, const QString& text);

  // Runs the action (a click that opens the windows); fails unless every
  // step has run by the time it returns.
  void Run(const std::function<void()>& action);

 private:
  struct Step {
    std::string kind;
    std::function<bool(QWidget*)> matches;
    std::function<void(QWidget*)> run;
  };

  void Poll();

  std::deque<Step> steps_;
  QPointer<QWidget> answered_;
  int unexpectedPolls_ = 0;
  int closingPolls_ = 0;
  bool running_ = false;
  // Cancels the polls still scheduled once the steps are gone.
  QObject guard_;
};

}  // namespace durorave
