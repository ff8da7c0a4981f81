#pragma once

#include "table/table_display.h"

namespace durorave {

// The table as its window is loaded, before the match start changes anything.
TableDisplay TableAsLoaded();

}  // namespace durorave
