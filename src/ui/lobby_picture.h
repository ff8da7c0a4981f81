#pragma once

#include <QImage>
#include <QSize>

namespace durorave {

// The lobby's background picture `Image1` as the layout has it, 288 x 191,
// stretched to `pixels`, but drawn at that size rather than enlarged: blue
// baize with a grain one pixel fine, and over it the scene built into the
// program as vectors (a royal flush fanned out, chips, the title). Sharp on
// a full-HD screen as on a small one. Throws PlatformError when the scene is
// missing or cannot be read.
QImage DrawLobbyPicture(QSize pixels);

}  // namespace durorave
