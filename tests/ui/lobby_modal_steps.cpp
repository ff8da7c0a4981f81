#include "lobby_modal_steps.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace durorave {

namespace {
constexpr int kPollMs = 5;
// How long a modal window nobody expects may stay open.
constexpr int kUnexpectedPolls = 2000 / kPollMs;
}  // namespace

ModalSteps& ModalSteps::ThenBox(QMessageBox::Icon icon, const QString& title, const QString& text) {
  return Then<QMessageBox>([=](QMessageBox& box) {
    EXPECT_EQ(box.icon(), icon) << text.toStdString();
    EXPECT_EQ(box.windowTitle(), title) << text.toStdString();
    EXPECT_EQ(box.text(), text);
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr) << "the box has no OK button";
    EXPECT_EQ(box.buttons().size(), 1) << "the box has buttons besides OK";
    ok->click();
  });
}

void ModalSteps::Run(const std::function<void()>& action) {
  running_ = true;
  QTimer::singleShot(kPollMs, &guard_, [this] { Poll(); });
  action();
  running_ = false;
  for (const Step& step : steps_) ADD_FAILURE() << "no " << step.kind << " was opened";
  steps_.clear();
}

void ModalSteps::Poll() {
  if (!running_) return;
  // Scheduled before a step runs, so that a window the step opens is
  // answered from inside the step's own modal loop.
  QTimer::singleShot(kPollMs, &guard_, [this] { Poll(); });
  // The window answered last, hidden but not yet gone, is still inside its
  // modal loop: until that returns, the handler that opened it runs, and a
  // window under it would drop the keys of the next step.
  if (answered_ && !answered_->isVisible()) {
    if (++closingPolls_ < kUnexpectedPolls) return;
    answered_ = nullptr;  // kept hidden by its owner, not in a loop
  }
  closingPolls_ = 0;
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) {
    unexpectedPolls_ = 0;
    return;
  }
  if (modal == answered_) {
    // Answered, yet still open and on top: the step's answer was lost.
    if (++unexpectedPolls_ < kUnexpectedPolls) return;
    ADD_FAILURE() << "the " << modal->metaObject()->className() << " \""
                  << modal->windowTitle().toStdString() << "\" stayed open after its answer";
    unexpectedPolls_ = 0;
    answered_ = nullptr;
    modal->close();
    return;
  }
  if (!modal->isActiveWindow()) {
    // Keys reach only the active window: a user answers it once it is. A
    // window manager activates the window under a closed box; offscreen,
    // nobody does.
    modal->activateWindow();
    if (++unexpectedPolls_ < kUnexpectedPolls) return;
    ADD_FAILURE() << "the " << modal->metaObject()->className() << " \""
                  << modal->windowTitle().toStdString() << "\" never became active";
    unexpectedPolls_ = 0;
    modal->close();
    return;
  }
  if (!steps_.empty() && steps_.front().matches(modal)) {
    unexpectedPolls_ = 0;
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    answered_ = modal;
    step.run(modal);
    return;
  }
  if (++unexpectedPolls_ < kUnexpectedPolls) return;
  ADD_FAILURE() << "unexpected modal " << modal->metaObject()->className() << " \""
                << modal->windowTitle().toStdString() << "\""
                << (steps_.empty() ? "" : ", expected " + steps_.front().kind);
  unexpectedPolls_ = 0;
  modal->close();
}

}  // namespace durorave
