#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace durorave {

// A fresh, empty directory, removed with everything in it afterwards.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs a test in a fresh, empty working directory, removed afterwards.
class TemporaryWorkingDirectory : public TemporaryDirectory {
 public:
  TemporaryWorkingDirectory();
  ~TemporaryWorkingDirectory();

 private:
  std::filesystem::path previous_;
};

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
// The names in the working directory, sorted.
std::vector<std::string> DirectoryNames();
// Stand-ins for the ten tunes 01.MID .. 10.MID, but for those named in leaveOut.
void WriteMusicFiles(const std::filesystem::path& dir,
                     const std::vector<std::string>& leaveOut = {});

}  // namespace durorave
