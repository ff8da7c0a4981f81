#pragma once

#include "platform/screen_size.h"

namespace durorave {

// The size of the screen the program's windows open on.
ScreenSize PrimaryScreenSize();

}  // namespace durorave
