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

// Every picture is built in at scale 1 and at scale 2 ("CARDSET@2x": the
// same logical size in twice the pixels each way). A screen whose device
// pixel ratio is above 1 (2, or 1.5 on a fractional scale) draws the scale-2
// pictures, so that it shows them at full resolution, not enlarged.
int PictureScaleFor(qreal devicePixelRatio);
// "CARDSET" at scale 1, "CARDSET@2x" at scale 2.
QString ScaledPictureName(const QString& name, int scale);

// Throws PlatformError unless the picture is built in and readable; reads
// only its header, so that a widget can fail at construction for a picture
// it may never decode (the scale-2 ones on an ordinary screen).
void CheckPicture(const QString& name, int scale = 1);

// The widgets' pictures: each loaded on first use and kept for the program's
// life, shared by every widget that draws it. Their device pixel ratio is
// left at 1: a widget draws them into its logical rectangle.
const QImage& CachedPicture(const QString& name, int scale = 1);
const QImage& CachedMonochromePicture(const QString& name, int scale = 1);

// A picture cut to its shape, for a plain draw over what lies beneath: the
// picture (or its negative) where the mask, one cell of a sheet of equal
// cells, is black, transparent where it is white. For pictures that are black
// outside their shape this is exactly what AND-ing the mask into the screen
// and OR-ing the picture (or NOT-ing that) leaves there, but it draws as a
// straight blend instead of through Qt's generic raster-operation path, which
// hands every card to a thread pool. Kept like the pictures it comes from.
const QImage& CachedShapedPicture(const QString& name, const QString& maskName, int scale,
                                  bool negative = false);

// A whole picture for a window that shows it as it is (chip piles, the
// lobby's background), chosen for the screen's device pixel ratio and
// carrying its own ratio, so that a QLabel or QPainter shows it at its
// logical size and full resolution.
QImage PictureForScreen(const QString& name, qreal devicePixelRatio);

}  // namespace durorave
