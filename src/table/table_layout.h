#pragma once

#include <string>

#include "table/table_controls.h"

namespace durorave {

// How the table window's controls stand when the window is loaded, before
// the match start changes anything.
std::string InitialText(Control control);
bool InitiallyVisible(Control control);
std::string InitialMenuCaption(MenuItem item);
bool InitiallyEnabled(MenuItem item);

}  // namespace durorave
