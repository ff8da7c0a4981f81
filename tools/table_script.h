#pragma once

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_kind.h"
#include "sim/script_reader.h"

namespace durorave {

class TableForm;

// Plays the headless driver's table actions ("click BtRunGame", "type
// EdFollowAmount 120", "menu CutCard", "tick", "trackend", "answer yes") on a
// real table window, as mouse clicks, typed keys and menu choices. A question
// box takes its answer from the line after the action that asks it, when
// that line is an answer; otherwise the answer is No.
class TableScript {
 public:
  TableScript(TableForm& form, const std::string& script);
  ~TableScript();

  // Runs the next action line; false when the script has ended.
  bool Step();
  // Whether any action line is left.
  bool AtEnd();

  // The line the last step ran, and why it was refused (empty if it ran).
  const std::string& Action() const { return action_; }
  const std::string& Refusal() const { return refusal_; }
  // Every question asked so far, with the answer given.
  struct Question {
    MessageKind kind;
    std::string text;
    bool yes;
  };
  const std::vector<Question>& Questions() const { return questions_; }

  // "trackend": the tune now playing reaches its end.
  std::function<void()> onTrackEnd;

 private:
  void Act(const ActionWords& words);
  void Click(const std::string& name);
  void Type(const std::string& text);
  void Choose(const std::string& name);

  TableForm& form_;
  std::istringstream in_;
  ScriptReader reader_;
  std::optional<std::string> next_;
  std::string action_;
  std::string refusal_;
  std::vector<Question> questions_;
};

}  // namespace durorave
