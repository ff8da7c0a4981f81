#include "platform/working_directory.h"

#include <unistd.h>

#include <cerrno>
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

}  // namespace durorave
