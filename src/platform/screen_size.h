#pragma once

namespace durorave {

// The size of the screen a window opens on, in its logical pixels.
struct ScreenSize {
  int Width = 0;
  int Height = 0;
};

}  // namespace durorave
