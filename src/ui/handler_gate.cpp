#include "ui/handler_gate.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <exception>
#include <optional>

#include "platform/handler_guard.h"

namespace durorave {

namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}

}  // namespace

HandlerGate::HandlerGate(QWidget* window) : QObject(window), window_(window) {
  qApp->installEventFilter(this);
}

HandlerGate::~HandlerGate() { qApp->removeEventFilter(this); }

bool HandlerGate::AimedAtWindow(QObject* watched) const {
  if (watched->isWidgetType()) return static_cast<QWidget*>(watched)->window() == window_;
  if (watched->isWindowType()) return watched == window_->windowHandle();
  return false;
}

bool HandlerGate::eventFilter(QObject* watched, QEvent* event) {
  if (!busy_ || !IsUserInput(event->type()) || !AimedAtWindow(watched)) return false;
  // An accepted override keeps a key from firing a shortcut or a menu accelerator.
  if (event->type() == QEvent::ShortcutOverride) event->accept();
  return true;
}

void HandlerGate::Run(const std::function<void()>& handler) {
  if (busy_ || stopped_) return;
  busy_ = true;
  // What the handler started (closing the window) completes before its
  // error is shown; input stays dropped and the tick held until then.
  struct HeldError : ErrorBox {
    std::optional<std::string> text;
    void ShowError(const std::string& error) override { text = error; }
  } error;
  RunHandler(error, handler);
  if (afterHandler) afterHandler();
  if (error.text && showError) showError(*error.text);
  busy_ = false;
  if (waitingTick_ && !stopped_) {
    const std::function<void()> tick = std::move(waitingTick_);
    waitingTick_ = nullptr;
    Run(tick);
  }
}

void HandlerGate::RunOrDefer(const std::function<void()>& tick) {
  if (stopped_) return;
  if (busy_) {
    waitingTick_ = tick;
    return;
  }
  Run(tick);
}

void HandlerGate::Stop() {
  stopped_ = true;
  waitingTick_ = nullptr;
}

}  // namespace durorave
