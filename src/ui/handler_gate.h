#pragma once

#include <QObject>
#include <functional>
#include <string>

class QWidget;

namespace durorave {

// Runs a window's handlers one at a time. While one runs (its pauses, its
// question boxes and dialogs included) mouse and key input aimed at the
// window is dropped, never delivered later, and the timer's tick waits until
// the handler has returned. An exception ends the handler and its text is
// shown; the program goes on.
class HandlerGate : public QObject {
  Q_OBJECT

 public:
  explicit HandlerGate(QWidget* window);
  ~HandlerGate() override;

  bool Busy() const { return busy_; }

  // Runs handler now; does nothing while another handler runs.
  void Run(const std::function<void()>& handler);
  // Runs tick now, or once the running handler has returned. Ticks that come
  // while one is waiting make no second one.
  void RunOrDefer(const std::function<void()>& tick);
  // Forgets a waiting tick; later ticks are ignored too (the window is gone).
  void Stop();

  // Called after each handler or tick has returned, still busy.
  std::function<void()> afterHandler;
  // Shows the text of the error that ended a handler, after afterHandler.
  std::function<void(const std::string&)> showError;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool AimedAtWindow(QObject* watched) const;

  QWidget* window_;
  bool busy_ = false;
  bool stopped_ = false;
  std::function<void()> waitingTick_;
};

}  // namespace durorave
