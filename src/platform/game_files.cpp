#include "platform/game_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/platform_error.h"

namespace durorave {

std::string WorkingDirectory() {
  std::vector<char> buffer(256);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE)
      throw PlatformError(std::string("Cannot find the working directory: ") +
                          std::strerror(errno));
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

std::string PathInWorkingDirectory(const std::string& name) {
  return WorkingDirectory() + "/" + name;
}

std::string MusicFileName(int track) {
  char name[16];
  std::snprintf(name, sizeof name, "%02d.MID", track);
  return name;
}

std::string MusicFilePath(int track) { return PathInWorkingDirectory(MusicFileName(track)); }

}  // namespace durorave
