#include "sim/json_line.h"

#include <cstdio>

namespace durorave {

namespace {

void Write(const Event& value, std::string& out) {
  if (value.is_object()) {
    out += '{';
    bool first = true;
    for (const auto& [key, item] : value.items()) {
      if (!first) out += ',';
      first = false;
      out += Event(key).dump();
      out += ':';
      Write(item, out);
    }
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    for (size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ',';
      Write(value[i], out);
    }
    out += ']';
  } else if (value.is_number_float()) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.17g", value.get<double>());
    out += digits;
    // Keep a whole-numbered real recognisable as one.
    if (std::string(digits).find_first_of(".e") == std::string::npos) out += ".0";
  } else {
    out += value.dump();
  }
}

}  // namespace

std::string DumpLine(const Event& event) {
  std::string line;
  Write(event, line);
  return line;
}

}  // namespace durorave
