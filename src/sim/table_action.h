#pragma once

#include <string>
#include <variant>

#include "sim/script_reader.h"
#include "table/table_controls.h"
#include "table/table_display.h"

namespace durorave {

// One of the driver's table actions, as a user does it at the table.
struct TableAction {
  enum class Kind { Click, Type, Menu, Tick, TrackEnd };
  Kind kind = Kind::Tick;
  Control control = Control::BtRunGame;  // Click
  MenuItem item = MenuItem::CutCard;     // Menu
  std::string text;                      // Type: cut to what the stake box takes
};

// The action a script line's words name at a table that shows `shown`, or
// the reason a user could not do it there.
std::variant<TableAction, std::string> ReadTableAction(const ActionWords& words,
                                                       const TableDisplay& shown);

}  // namespace durorave
