#include "sim/precise_number.h"

#include <cstdio>

namespace durorave {

namespace {
// A character that never occurs in the game's texts; JSON escapes it.
constexpr char kMark[] = "\x01real:";
constexpr char kEscapedMark[] = "\"\\u0001real:";
}  // namespace

Event PreciseNumber(double value) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.17g", value);
  std::string text = digits;
  if (text.find_first_of(".en") == std::string::npos) text += ".0";
  return std::string(kMark) + text;
}

std::string DumpLine(const Event& event) {
  std::string line = event.dump();
  const std::string mark = kEscapedMark;
  for (size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at)) {
    const size_t end = line.find('"', at + mark.size());
    line.replace(at, end + 1 - at, line.substr(at + mark.size(), end - at - mark.size()));
  }
  return line;
}

}  // namespace durorave
