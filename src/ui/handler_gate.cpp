#include "ui/handler_gate.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "platform/handler_guard.h"
#include "ui/window_effects.h"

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

HandlerGate::HandlerGate(QWidget* window, WindowEffects& effects)
    : QObject(window), effects_(effects), levels_{{window}} {}

HandlerGate::~HandlerGate() {
  if (running_ > 0) qApp->removeEventFilter(this);
}

void HandlerGate::Hold() {
  // Watching the whole application costs every event a call, so only while
  // a handler runs.
  if (running_++ == 0) qApp->installEventFilter(this);
}

void HandlerGate::Release() {
  if (--running_ == 0) qApp->removeEventFilter(this);
}

bool HandlerGate::Drops(QObject* watched) const {
  const QWidget* target = nullptr;
  if (watched->isWidgetType()) {
    target = static_cast<QWidget*>(watched)->window();
  } else if (watched->isWindowType()) {
    for (const Level& level : levels_)
      if (level.owner->windowHandle() == watched) target = level.owner;
  }
  if (!target) return false;
  // Only the dialog on top takes input, and only while none of its handlers runs.
  for (size_t i = 0; i < levels_.size(); ++i)
    if (levels_[i].owner == target) return i + 1 < levels_.size() || levels_[i].busy;
  return false;
}

bool HandlerGate::eventFilter(QObject* watched, QEvent* event) {
  if (!IsUserInput(event->type()) || !Drops(watched)) return false;
  // An accepted override keeps a key from firing a shortcut or a menu accelerator.
  if (event->type() == QEvent::ShortcutOverride) event->accept();
  return true;
}

void HandlerGate::Run(const std::function<void()>& handler, QWidget* from) {
  const size_t level = levels_.size() - 1;
  QWidget* owner = from ? from : levels_.front().owner;
  if (stopped_ || levels_[level].owner != owner || levels_[level].busy) return;
  levels_[level].busy = true;
  Hold();
  // What the handler started (closing the window) completes before its
  // error is shown; input stays dropped and the tick held until then.
  struct HeldError : ErrorBox {
    std::optional<std::string> text;
    void ShowError(const std::string& error) override { text = error; }
  } error;
  RunHandler(error, handler);
  if (level == 0 && afterHandler) afterHandler();
  if (error.text) effects_.ShowMessage(owner, MessageKind::Error, *error.text);
  levels_[level].busy = false;
  Release();
  if (level == 0 && waitingTick_ && !stopped_) {
    const std::function<void()> tick = std::move(waitingTick_);
    waitingTick_ = nullptr;
    Run(tick);
  }
}

void HandlerGate::RunOrDefer(const std::function<void()>& tick) {
  if (stopped_) return;
  if (Busy()) {
    waitingTick_ = tick;
    return;
  }
  Run(tick);
}

void HandlerGate::RunDialog(QDialog& dialog) {
  levels_.push_back({&dialog});
  struct Done {
    std::vector<Level>& levels;
    ~Done() { levels.pop_back(); }
  } done{levels_};
  effects_.RunDialog(dialog);
}

void HandlerGate::Stop() {
  stopped_ = true;
  waitingTick_ = nullptr;
}

}  // namespace durorave
