#pragma once

#include <QImage>
#include <QRect>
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

// Drawing it for a full-HD screen costs 50 ms of CPU: the picture drawn for
// a screen is kept in a folder (the game's cache) as a file named for its
// size and the scene it shows, written whole or not at all: its pixels as
// they are in memory, after a short header. Reading it back maps the file
// and shows it from there (no decoder, and so none of Qt's image plugins
// loaded to identify it). Keeping never throws (the kept picture is only a
// saving); reading gives a null image when there is none of that size and
// scene, or it is damaged.
void KeepLobbyPicture(const QString& folder, const QImage& picture);
QImage ReadKeptLobbyPicture(const QString& folder, QSize pixels);
// Whether a whole picture of that size and scene is kept (its header read).
bool HasKeptLobbyPicture(const QString& folder, QSize pixels);
// Reads the kept picture of `area`'s size straight into `target` there: the
// window's back buffer, so that the first paint copies the picture once,
// from the file, with no mapping to fault in and no picture between. False,
// with `target` partly written, when there is none or it is damaged, or
// `target` is not of 32-bit pixels.
bool ReadKeptLobbyPictureInto(const QString& folder, QImage& target, const QRect& area);

// The folder the lobby keeps its pictures in; none (empty), the default,
// keeps nothing. Set once, before the lobby is made.
void SetLobbyPictureFolder(const QString& folder);
QString LobbyPictureFolder();

}  // namespace durorave
