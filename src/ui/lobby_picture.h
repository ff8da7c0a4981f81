#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace durorave {

// The lobby's background picture `Image1` as the layout has it, 288 x 191,
// stretched to `pixels`, but drawn at that size rather than enlarged: blue
// baize with a grain one pixel fine, and over it the scene built into the
// program as vectors (a royal flush fanned out, chips, the title). Sharp on
// a full-HD screen as on a small one. Throws PlatformError when the scene is
// missing or cannot be read.
QImage DrawLobbyPicture(QSize pixels);

// Drawing it for a full-HD screen costs 50 ms of CPU, reading it back a
// tenth of that: the picture drawn for a screen is kept in a folder (the
// game's cache) as a PPM file named for its size and the scene it shows,
// written whole or not at all, and read back with its format named, so that
// Qt never loads its image plugins to identify it. Keeping never throws (the
// kept picture is only a saving); reading gives a null image when there is
// none of that size and scene, or it cannot be read.
void KeepLobbyPicture(const QString& folder, const QImage& picture);
QImage ReadKeptLobbyPicture(const QString& folder, QSize pixels);

// The folder the lobby keeps its pictures in; none (empty), the default,
// keeps nothing. Set once, before the lobby is made.
void SetLobbyPictureFolder(const QString& folder);
QString LobbyPictureFolder();

}  // namespace durorave
