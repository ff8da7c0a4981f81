#pragma once

#include <string>

namespace durorave {

// The game's files (record file, tunes) live in the working directory as the
// system reports it at the moment of each use. Throws PlatformError when the
// directory cannot be found (removed while the game runs).
std::string WorkingDirectory();
std::string PathInWorkingDirectory(const std::string& name);

// The music file of track 1..10, "01.MID" .. "10.MID".
std::string MusicFileName(int track);
// The working directory followed by that file name.
std::string MusicFilePath(int track);

}  // namespace durorave
