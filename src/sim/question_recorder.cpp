#include "sim/question_recorder.h"

namespace durorave {

bool QuestionRecorder::AnswerAndRecord(MessageKind kind, const ShownText& said) {
  const std::string text = said.Chinese();
  bool yes = false;
  if (answerer) {
    yes = answerer(kind, text);
  } else if (!answers.empty()) {
    yes = answers.front();
    answers.pop_front();
  }
  Record({{"box", MessageKindName(kind)}, {"text", text}, {"answer", yes ? "yes" : "no"}});
  return yes;
}

}  // namespace durorave
