#pragma once

#include <QString>
#include <QValidator>
#include <string>

namespace durorave {

// Makes an edit box take only what a typing rule (TypedName, TypedPassword)
// accepts: characters typed or pasted at the end go through the rule one by
// one, each refused or converted as the rule says; an edit inside the text
// that the rule would shorten is refused whole.
class TypedTextValidator : public QValidator {
 public:
  using Rule = std::string (*)(const std::string& typed, const std::string& current);

  TypedTextValidator(Rule rule, QObject* parent);
  State validate(QString& input, int& position) const override;

 private:
  Rule rule_;
  // The text as last accepted, to tell what was just typed.
  mutable QString accepted_;
};

}  // namespace durorave
