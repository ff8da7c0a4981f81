#include "sim/script_reader.h"

namespace durorave {

namespace {
size_t SkipBlanks(const std::string& s, size_t from) {
  while (from < s.size() && (s[from] == ' ' || s[from] == '\t')) ++from;
  return from;
}
}  // namespace

std::optional<std::string> ScriptReader::ReadSignificant() {
  std::string line;
  while (std::getline(in_, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t start = SkipBlanks(line, 0);
    if (start == line.size() || line[start] == '#') continue;
    return line;
  }
  return std::nullopt;
}

std::optional<std::string> ScriptReader::Next() {
  if (peeked_) {
    std::optional<std::string> line = std::move(peeked_);
    peeked_.reset();
    return line;
  }
  return ReadSignificant();
}

std::optional<std::string> ScriptReader::TakeAnswer() {
  if (!peeked_) peeked_ = ReadSignificant();
  if (!peeked_) return std::nullopt;
  const ActionWords words = SplitAction(*peeked_);
  if (words.verb != "answer" || (words.name != "yes" && words.name != "no")) return std::nullopt;
  std::string answer = words.name;
  peeked_.reset();
  return answer;
}

ActionWords SplitAction(const std::string& line) {
  ActionWords words;
  size_t start = SkipBlanks(line, 0);
  size_t end = line.find_first_of(" \t", start);
  words.verb = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (end == std::string::npos) return words;
  // Blanks between the verb and the name do not count; the text of "type"
  // starts after the name and exactly one blank.
  start = SkipBlanks(line, end);
  end = line.find(' ', start);
  words.hasName = start < line.size();
  words.name = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (end != std::string::npos) words.text = line.substr(end + 1);
  return words;
}

}  // namespace durorave
