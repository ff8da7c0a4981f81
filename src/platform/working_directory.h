#pragma once

#include <string>

namespace durorave {

// The game's files (record file, tunes) live in the working directory as the
// system reports it at the moment of each use. Throws PlatformError when the
// directory cannot be found (removed while the game runs).
std::string WorkingDirectory();
std::string PathInWorkingDirectory(const std::string& name);

}  // namespace durorave
