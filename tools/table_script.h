#pragma once

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/message_kind.h"
#include "sim/script_reader.h"
#include "ui/window_effects.h"

namespace durorave {

class TableForm;

// Plays the headless driver's table actions ("click BtRunGame", "type
// EdFollowAmount 120", "menu CutCard", "tick", "trackend") on a real table
// window, as mouse clicks, typed keys and menu choices. Give it to the
// window as its effects: a question box takes its answer from the line after
// the action that asks it, when that line is an answer (otherwise No); every
// other effect goes to `others`.
class TableScript : public WindowEffects {
 public:
  TableScript(const std::string& script, WindowEffects& others);

  // Runs the next action line on the form; false when the script has ended.
  bool Step(TableForm& form);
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

  bool Ask(QWidget* over, MessageKind kind, const std::string& text) override;
  void ShowMessage(QWidget* over, MessageKind kind, const std::string& text) override {
    others_.ShowMessage(over, kind, text);
  }
  void RunDialog(QDialog& dialog) override { others_.RunDialog(dialog); }
  QString SaveFileName(QWidget* over, const QString& title, const QString& suggested) override {
    return others_.SaveFileName(over, title, suggested);
  }
  void Sleep(int ms) override { others_.Sleep(ms); }

 private:
  WindowEffects& others_;
  std::istringstream in_;
  ScriptReader reader_;
  std::optional<std::string> next_;
  std::string action_;
  std::string refusal_;
  std::vector<Question> questions_;
};

}  // namespace durorave
