#include "ui/registration_field_filter.h"

namespace durorave {

TypedTextValidator::TypedTextValidator(Rule rule, QObject* parent)
    : QValidator(parent), rule_(rule) {}

QValidator::State TypedTextValidator::validate(QString& input, int& position) const {
  QString result;
  if (input.startsWith(accepted_)) {
    const bool atEnd = position == input.size();
    result = QString::fromStdString(
        rule_(input.mid(accepted_.size()).toStdString(), accepted_.toStdString()));
    if (atEnd) position = static_cast<int>(result.size());
  } else {
    result = QString::fromStdString(rule_(input.toStdString(), ""));
    // Only a change of letter case is allowed inside the text.
    if (result.size() != input.size()) return Invalid;
  }
  position = std::min(position, static_cast<int>(result.size()));
  input = result;
  accepted_ = result;
  return Acceptable;
}

}  // namespace durorave
