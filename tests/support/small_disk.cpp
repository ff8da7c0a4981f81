#include "support/small_disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace durorave {

namespace {

constexpr int kNotPermitted = 77;

}  // namespace

std::optional<bool> RunOnSmallDisk(size_t kib,
                                   const std::function<void(const std::string&)>& body) {
  std::string point = (std::filesystem::temp_directory_path() / "durorave-disk-XXXXXX").string();
  if (!mkdtemp(point.data())) return false;
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const std::string options = "size=" + std::to_string(kib) + "k,mode=0755";
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", point.c_str(), "tmpfs", 0, options.c_str()) != 0 ||
        chdir(point.c_str()) != 0)
      _exit(kNotPermitted);
    body(point);
    std::fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  const bool waited = child > 0 && waitpid(child, &status, 0) == child;
  rmdir(point.c_str());
  if (!waited) return false;
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNotPermitted) return std::nullopt;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RemountReadOnly(const std::string& mountPoint) {
  return mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

size_t FillDisk(const std::string& name) {
  const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return 0;
  const std::vector<char> block(4096, 'x');
  size_t total = 0;
  // Blocks first, then byte by byte into what is left.
  for (const size_t size : {block.size(), size_t{1}}) {
    for (;;) {
      const ssize_t n = write(fd, block.data(), size);
      if (n <= 0) break;
      total += static_cast<size_t>(n);
    }
  }
  close(fd);
  return total;
}

}  // namespace durorave
