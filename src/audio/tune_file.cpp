#include "audio/tune_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/platform_error.h"

namespace durorave {

namespace {

std::vector<unsigned char> ReadWholeFile(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error))
    throw PlatformError("Cannot open " + path + ": it is a folder");
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) throw PlatformError("Cannot open " + path + ": " + std::strerror(errno));
  std::vector<unsigned char> bytes;
  std::array<unsigned char, 16384> block;
  size_t n;
  while ((n = std::fread(block.data(), 1, block.size(), file)) > 0)
    bytes.insert(bytes.end(), block.begin(), block.begin() + n);
  const bool failed = std::ferror(file);
  const int readError = errno;
  std::fclose(file);
  if (failed) throw PlatformError("Cannot read " + path + ": " + std::strerror(readError));
  return bytes;
}

}  // namespace

TuneFile ReadTuneFile(const std::string& path) {
  TuneFile tune;
  tune.Bytes = ReadWholeFile(path);
  try {
    tune.Midi = ParseStandardMidiFile(tune.Bytes);
  } catch (const MidiFormatError& error) {
    throw PlatformError("Cannot play " + path + ": not a standard MIDI file (" + error.what() +
                        ")");
  }
  return tune;
}

}  // namespace durorave
