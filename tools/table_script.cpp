#include "table_script.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>
#include <variant>

#include "sim/table_action.h"
#include "ui/table_form.h"

namespace durorave {

namespace {

QString NameOf(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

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

void Type(QLineEdit* box, const std::string& text) {
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
  SendKey(box, Qt::Key_Delete);
  for (const QChar c : QString::fromStdString(text)) {
    const int key = c.unicode() < 0x80 ? int{c.toUpper().unicode()} : int{Qt::Key_unknown};
    SendKey(box, key, QString(c));
  }
}

}  // namespace

TableScript::TableScript(const std::string& script, WindowEffects& others)
    : others_(others), in_(script), reader_(in_) {}

bool TableScript::Ask(QWidget*, MessageKind kind, const std::string& text) {
  const std::optional<std::string> answer = reader_.TakeAnswer();
  const bool yes = answer && *answer == "yes";
  questions_.push_back({kind, text, yes});
  return yes;
}

bool TableScript::AtEnd() {
  if (!next_) next_ = reader_.Next();
  return !next_;
}

bool TableScript::Step(TableForm& form) {
  if (AtEnd()) return false;
  action_ = *next_;
  next_.reset();
  refusal_.clear();
  const ActionWords words = SplitAction(action_);
  if (words.verb == "answer") {
    refusal_ = "no question is asked";
    return true;
  }
  if (words.verb != "click" && words.verb != "type" && words.verb != "menu" &&
      words.verb != "tick" && words.verb != "trackend") {
    refusal_ = "unknown action";
    return true;
  }
  const auto read = ReadTableAction(words, form.Shown());
  if (const auto* refusal = std::get_if<std::string>(&read)) {
    refusal_ = *refusal;
    return true;
  }
  const TableAction& action = std::get<TableAction>(read);
  switch (action.kind) {
    case TableAction::Kind::Tick:
      form.FireTimer1();
      break;
    case TableAction::Kind::TrackEnd:
      if (onTrackEnd) onTrackEnd();
      break;
    case TableAction::Kind::Type:
      Type(form.findChild<QLineEdit*>(QStringLiteral("EdFollowAmount")), action.text);
      break;
    case TableAction::Kind::Menu:
      form.findChild<QAction*>(NameOf(MenuItemName(action.item)))->trigger();
      break;
    case TableAction::Kind::Click:
      SendClick(form.findChild<QWidget*>(NameOf(ControlName(action.control))));
      break;
  }
  return true;
}

}  // namespace durorave
