#include "records/record_file.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/platform_error.h"
#include "records/player_registry.h"

namespace durorave {

namespace {

std::filesystem::path RecordFilePath() { return std::filesystem::current_path() / "DV.SAV"; }

void WriteAll(const PlayerRegistry& registry, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (int slot = 1; slot <= 10 && out; ++slot)
    out.write(reinterpret_cast<const char*>(&registry.PlayerRecs[slot]), sizeof(TPlayerRec));
  out.close();
  if (!out) throw PlatformError("Cannot write " + path.string() + ": " + std::strerror(errno));
}

}  // namespace

void ReadRecordFile(PlayerRegistry& registry) {
  const std::filesystem::path path = RecordFilePath();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    InitRecs(registry);
    WriteAll(registry, path);
    return;
  }
  for (int slot = 1; slot <= 10; ++slot) {
    if (!in.read(reinterpret_cast<char*>(&registry.PlayerRecs[slot]), sizeof(TPlayerRec)))
      throw PlatformError("Read beyond end of file: " + path.string());
  }
}

void WriteRec(const PlayerRegistry& registry) { WriteAll(registry, RecordFilePath()); }

}  // namespace durorave
