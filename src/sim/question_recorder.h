#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/shown_text.h"
#include "platform/message_kind.h"
#include "sim/event.h"

namespace durorave {

// A stand-in that is asked Yes/No questions: each is answered without a
// screen and recorded as a box with its answer.
class QuestionRecorder : public EventRecorder {
 public:
  // Answers taken from the front; an empty queue answers No.
  std::deque<bool> answers;
  // When set, asked instead of the queue, with the text in Chinese.
  std::function<bool(MessageKind, const std::string&)> answerer;

 protected:
  bool AnswerAndRecord(MessageKind kind, const ShownText& said);
};

}  // namespace durorave
