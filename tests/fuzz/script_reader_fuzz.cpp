// Any bytes as a durorave-sim script: the reader must never crash, must hand
// out every action line once and in order (answers included, whether taken
// by Next or by TakeAnswer), and SplitAction must cut each line into parts
// that are really in it.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "sim/script_reader.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The action lines, found apart from the reader: lines cut at "\n", one "\r"
// dropped from the end, blank lines and "#" lines left out.
std::vector<std::string> ActionLines(const std::string& script) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < script.size()) {
    size_t end = script.find('\n', start);
    if (end == std::string::npos) end = script.size();
    std::string line = script.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    if (first == line.size() || line[first] == '#') continue;
    lines.push_back(line);
  }
  return lines;
}

void CheckSplit(const std::string& line) {
  const durorave::ActionWords words = durorave::SplitAction(line);
  size_t at = 0;
  while (at < line.size() && IsBlank(line[at])) ++at;
  Require(line.compare(at, words.verb.size(), words.verb) == 0);
  Require(!words.verb.empty());
  for (const char c : words.verb) Require(!IsBlank(c));
  at += words.verb.size();
  while (at < line.size() && IsBlank(line[at])) ++at;
  Require(words.hasName == (at < line.size()));
  Require(line.compare(at, words.name.size(), words.name) == 0);
  Require(words.name.find(' ') == std::string::npos);
  at += words.name.size();
  if (at < line.size()) {
    Require(line[at] == ' ');
    Require(line.substr(at + 1) == words.text);
  } else {
    Require(words.text.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace durorave;
  // The first byte chooses, bit by bit, whether the driver reads an action or
  // asks for an answer; the rest is the script.
  if (size == 0) return 0;
  const uint8_t choices = data[0];
  const std::string script(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::vector<std::string> expected = ActionLines(script);

  std::istringstream in(script);
  ScriptReader reader(in);
  std::vector<std::string> got;
  for (size_t step = 0;; ++step) {
    // Every step takes a line or ends: no more steps than lines.
    Require(step <= expected.size());
    if (choices >> (step % 8) & 1) {
      const std::optional<std::string> answer = reader.TakeAnswer();
      if (answer) {
        Require(*answer == "yes" || *answer == "no");
        Require(got.size() < expected.size());
        const ActionWords words = SplitAction(expected[got.size()]);
        Require(words.verb == "answer" && words.name == *answer);
        got.push_back(expected[got.size()]);
        continue;
      }
      // No answer: as in the driver, the line is then read as an action.
    }
    const std::optional<std::string> line = reader.Next();
    if (!line) break;
    got.push_back(*line);
  }
  Require(got == expected);
  for (const std::string& line : expected) CheckSplit(line);
  return 0;
}
