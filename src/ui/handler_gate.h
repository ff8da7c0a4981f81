#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace durorave {

class WindowEffects;

// Runs the handlers of one top-level window, and of the modal dialogs its
// handlers open, one at a time. While a handler runs (its pauses, question
// boxes and dialogs included) mouse and key input aimed at the window is
// dropped, never delivered later, and the timer's tick waits until the
// handler has returned. An exception ends the handler and its text is shown
// in an error box; the program goes on.
class HandlerGate : public QObject {
  Q_OBJECT

 public:
  HandlerGate(QWidget* window, WindowEffects& effects);
  ~HandlerGate() override;

  // A handler of the window is running.
  bool Busy() const { return levels_.front().busy; }
  // What the window and its dialogs show their boxes with.
  WindowEffects& Effects() const { return effects_; }

  // Runs handler now for `from`: the window, or the dialog that a running
  // handler has open (RunDialog). Does nothing while a handler of the same
  // window or dialog runs, or while `from` is covered by a dialog.
  void Run(const std::function<void()>& handler, QWidget* from = nullptr);
  // Runs tick now, or once the running handler has returned. Ticks that come
  // while one is waiting make no second one.
  void RunOrDefer(const std::function<void()>& tick);
  // Runs a modal dialog from inside a handler; while it is open, its own
  // handlers run through Run(handler, &dialog).
  void RunDialog(QDialog& dialog);
  // Forgets a waiting tick; later ticks are ignored too (the window is gone).
  void Stop();

  // Called after each of the window's own handlers and ticks has returned,
  // still busy, before an error is shown.
  std::function<void()> afterHandler;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window, and a dialog over it for each handler that has one open.
  struct Level {
    QWidget* owner;
    bool busy = false;
  };

  bool Drops(QObject* watched) const;
  void Hold();
  void Release();

  WindowEffects& effects_;
  std::vector<Level> levels_;
  int running_ = 0;
  bool stopped_ = false;
  std::function<void()> waitingTick_;
};

}  // namespace durorave
