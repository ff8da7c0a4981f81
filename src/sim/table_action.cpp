#include "sim/table_action.h"

#include <optional>

#include "table/table_screen.h"

namespace durorave {

namespace {

constexpr size_t kStakeBoxCharacters = 5;

// The first n characters of UTF-8 text.
std::string FirstCharacters(const std::string& text, size_t n) {
  size_t i = 0;
  for (size_t count = 0; i < text.size() && count < n; ++count) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return text.substr(0, i);
}

}  // namespace

std::variant<TableAction, std::string> ReadTableAction(const ActionWords& words,
                                                       const TableDisplay& shown) {
  using Kind = TableAction::Kind;
  if (words.verb == "tick" || words.verb == "trackend") {
    if (words.hasName) return "malformed line";
    TableAction action;
    action.kind = words.verb == "tick" ? Kind::Tick : Kind::TrackEnd;
    return action;
  }
  if (words.verb == "type") {
    if (words.name != "EdFollowAmount") return "no such edit box in the table window";
    if (!shown[Control::EdFollowAmount].Visible) return "EdFollowAmount is hidden";
    TableAction action;
    action.kind = Kind::Type;
    action.text = FirstCharacters(words.text, kStakeBoxCharacters);
    return action;
  }
  if (!words.text.empty()) return "malformed line";
  if (words.verb == "menu") {
    const std::optional<MenuItem> item = MenuItemNamed(words.name);
    if (!item) return "no such menu item";
    if (!shown[*item].Enabled) return words.name + " is disabled";
    TableAction action;
    action.kind = Kind::Menu;
    action.item = *item;
    return action;
  }
  const std::optional<Control> control = ControlNamed(words.name);
  if (!control || !IsClickable(*control)) return words.name + " cannot be clicked";
  if (!shown[*control].Visible) return words.name + " is hidden";
  TableAction action;
  action.kind = Kind::Click;
  action.control = *control;
  return action;
}

}  // namespace durorave
