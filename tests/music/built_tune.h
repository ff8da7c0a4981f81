#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/game_files.h"

namespace durorave::test {

// The bytes of tune 1..10 as the build wrote it (DURORAVE_MUSIC_DIR).
inline std::vector<uint8_t> ReadBuiltTune(int track) {
  const std::filesystem::path path =
      std::filesystem::path(DURORAVE_MUSIC_DIR) / MusicFileName(track);
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace durorave::test
