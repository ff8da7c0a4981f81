#include "core/shown_text.h"

namespace durorave {

std::string FillIn(std::string_view form, const std::vector<std::string>& values) {
  std::string text;
  text.reserve(form.size());
  for (size_t i = 0; i < form.size(); ++i) {
    if (form[i] == '%' && i + 1 < form.size() && form[i + 1] >= '1' && form[i + 1] <= '9') {
      const auto index = static_cast<size_t>(form[i + 1] - '1');
      if (index < values.size()) {
        text += values[index];
        ++i;
        continue;
      }
    }
    text += form[i];
  }
  return text;
}

std::string ShownText::Chinese() const { return FillIn(Form, Values); }

ShownText Plain(std::string text) { return {"%1", {std::move(text)}}; }

}  // namespace durorave
