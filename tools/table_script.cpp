#include "table_script.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

#include "ui/table_form.h"

namespace durorave {

namespace {

void SendClick(QWidget* widget) {
  const QPointF centre = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &release);
}

void SendKey(QWidget* widget, int key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &release);
}

}  // namespace

TableScript::TableScript(TableForm& form, const std::string& script)
    : form_(form), in_(script), reader_(in_) {
  form_.asker = [this](MessageKind kind, const std::string& text) {
    const std::optional<std::string> answer = reader_.TakeAnswer();
    const bool yes = answer && *answer == "yes";
    questions_.push_back({kind, text, yes});
    return yes;
  };
}

TableScript::~TableScript() { form_.asker = nullptr; }

bool TableScript::AtEnd() {
  if (!next_) next_ = reader_.Next();
  return !next_;
}

bool TableScript::Step() {
  if (AtEnd()) return false;
  action_ = *next_;
  next_.reset();
  refusal_.clear();
  Act(SplitAction(action_));
  return true;
}

void TableScript::Act(const ActionWords& words) {
  if (words.verb == "answer") {
    refusal_ = "no question is asked";
  } else if (words.verb == "tick" || words.verb == "trackend") {
    if (words.hasName) {
      refusal_ = "malformed line";
    } else if (words.verb == "tick") {
      form_.FireTimer1();
    } else if (onTrackEnd) {
      onTrackEnd();
    }
  } else if (words.verb == "type") {
    if (words.name != "EdFollowAmount")
      refusal_ = "no such edit box in the table window";
    else
      Type(words.text);
  } else if (!words.text.empty()) {
    refusal_ = "malformed line";
  } else if (words.verb == "click") {
    Click(words.name);
  } else if (words.verb == "menu") {
    Choose(words.name);
  } else {
    refusal_ = "unknown action";
  }
}

void TableScript::Click(const std::string& name) {
  static const std::pair<const char*, Control> kClickable[] = {
      {"BtRunGame", Control::BtRunGame},
      {"BtDialogFollow", Control::BtDialogFollow},
      {"BtRaise", Control::BtRaise},
      {"Card1", Control::Card1},
      {"Card6", Control::Card6}};
  for (const auto& [clickable, control] : kClickable) {
    if (name != clickable) continue;
    QWidget* widget = form_.Widget(control);
    if (widget->isHidden()) {
      refusal_ = name + " is hidden";
      return;
    }
    SendClick(widget);
    return;
  }
  refusal_ = name + " cannot be clicked";
}

void TableScript::Type(const std::string& text) {
  auto* box = static_cast<QLineEdit*>(form_.Widget(Control::EdFollowAmount));
  if (box->isHidden()) {
    refusal_ = "EdFollowAmount is hidden";
    return;
  }
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
  SendKey(box, Qt::Key_Delete);
  // One key per character: the box itself refuses what goes beyond its limit.
  for (const QChar c : QString::fromStdString(text)) {
    const int key = c.unicode() < 0x80 ? int{c.toUpper().unicode()} : int{Qt::Key_unknown};
    SendKey(box, key, QString(c));
  }
}

void TableScript::Choose(const std::string& name) {
  for (int i = 0; i <= static_cast<int>(MenuItem::AboutDurorave1); ++i) {
    const auto item = static_cast<MenuItem>(i);
    if (MenuItemName(item) != name) continue;
    QAction* action = form_.Action(item);
    if (!action->isEnabled()) {
      refusal_ = name + " is disabled";
      return;
    }
    action->trigger();
    return;
  }
  refusal_ = "no such menu item";
}

}  // namespace durorave
