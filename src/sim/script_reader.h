#pragma once

#include <istream>
#include <optional>
#include <string>

namespace durorave {

// The action lines of a script: blank lines and lines starting with "#"
// (after leading blanks) are skipped.
class ScriptReader {
 public:
  explicit ScriptReader(std::istream& in) : in_(in) {}

  // The next action line as written, without its line terminator.
  std::optional<std::string> Next();
  // Takes the next action line if it answers a question: "yes" or "no".
  std::optional<std::string> TakeAnswer();

 private:
  std::optional<std::string> ReadSignificant();

  std::istream& in_;
  std::optional<std::string> peeked_;
};

// The first word after leading blanks, and the rest after one blank.
struct ActionWords {
  std::string verb;
  std::string name;
  std::string text;  // for "type": everything after the name and one blank
  bool hasName = false;
};
ActionWords SplitAction(const std::string& line);

}  // namespace durorave
