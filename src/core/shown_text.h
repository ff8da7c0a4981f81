#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace durorave {

// The one translation context of the game's own texts (the windows' Qt
// contexts are their class names).
inline constexpr std::string_view kTextContext = "Game";

// A text the player reads, as its identity and its values: Form is the text
// as the game says it in Chinese, with %1 … %9 where the values go, and it is
// the key the windows translate it by; the values (amounts, names) are put in
// as they are. durorave-sim prints Chinese(), the windows the chosen language.
struct ShownText {
  std::string Form;
  std::vector<std::string> Values = {};

  // The form with the values put in, in one pass: a value is never read for
  // markers of its own.
  std::string Chinese() const;
  friend bool operator==(const ShownText&, const ShownText&) = default;
};

// Form with %1 … %9 replaced by values[0] … values[8]; any other "%" stays.
std::string FillIn(std::string_view form, const std::vector<std::string>& values);

// A name, a number or what the player typed: shown as it is in every language.
ShownText Plain(std::string text);

// A form marked as one of the game's texts. The build's lupdate reads Zh as
// QT_TRANSLATE_NOOP, so every form written as Zh("Game", "…") is collected
// for translation where it is said; the context is checked at compile time.
struct TextForm {
  const char* Form;
  operator ShownText() const { return {Form, {}}; }
  template <typename... Values>
  ShownText With(Values&&... values) const {
    return {Form, {std::string(std::forward<Values>(values))...}};
  }
};

consteval TextForm Zh(std::string_view context, const char* form) {
  if (context != kTextContext) throw "the game's texts are all in the context Game";
  return {form};
}

}  // namespace durorave
