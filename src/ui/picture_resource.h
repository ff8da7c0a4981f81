#pragma once

#include <QImage>
#include <QString>

namespace durorave {

// A picture built into the program, by resource name ("CARDSET"), as
// Format_RGB32 ready for raster operations. A missing or unreadable picture
// throws PlatformError, like any resource failure of the platform.
QImage LoadPicture(const QString& name);

// The same, read as monochrome: white pixels come out all bits set
// (0xFFFFFFFF), black ones as black (0xFF000000).
QImage LoadMonochromePicture(const QString& name);

// The widgets' pictures: each loaded on first use and kept for the program's
// life, shared by every widget that draws it.
const QImage& CachedPicture(const QString& name);
const QImage& CachedMonochromePicture(const QString& name);

}  // namespace durorave
