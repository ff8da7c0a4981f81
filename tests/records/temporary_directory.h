#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace durorave {

// Runs a test in a fresh, empty working directory, removed afterwards.
class TemporaryWorkingDirectory {
 public:
  TemporaryWorkingDirectory();
  ~TemporaryWorkingDirectory();
  TemporaryWorkingDirectory(const TemporaryWorkingDirectory&) = delete;
  TemporaryWorkingDirectory& operator=(const TemporaryWorkingDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
// The names in the working directory, sorted.
std::vector<std::string> DirectoryNames();

}  // namespace durorave
