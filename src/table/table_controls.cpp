#include "table/table_controls.h"

#include <array>
#include <stdexcept>

namespace durorave {

namespace {
constexpr std::array kControlNames = {
#define X(name) std::string_view(#name),
    DURORAVE_TABLE_CONTROLS(X)
#undef X
};
constexpr std::array kMenuItemNames = {
#define X(name) std::string_view(#name),
    DURORAVE_TABLE_MENU_ITEMS(X)
#undef X
};
}  // namespace

std::string_view ControlName(Control control) { return kControlNames[static_cast<int>(control)]; }

std::string_view MenuItemName(MenuItem item) { return kMenuItemNames[static_cast<int>(item)]; }

std::optional<Control> ControlNamed(std::string_view name) {
  for (size_t i = 0; i < kControlNames.size(); ++i)
    if (kControlNames[i] == name) return static_cast<Control>(i);
  return std::nullopt;
}

std::optional<MenuItem> MenuItemNamed(std::string_view name) {
  for (size_t i = 0; i < kMenuItemNames.size(); ++i)
    if (kMenuItemNames[i] == name) return static_cast<MenuItem>(i);
  return std::nullopt;
}

Control ChipControl(int number) {
  if (number < 1 || number > 42 || number == 11 || number == 21 || number == 31)
    throw std::out_of_range("no chip with that number");
  // Chips 1..10 come first, then each later stack skips one number.
  int skipped = number > 31 ? 3 : number > 21 ? 2 : number > 11 ? 1 : 0;
  return static_cast<Control>(static_cast<int>(Control::Chip1) + number - 1 - skipped);
}

}  // namespace durorave
