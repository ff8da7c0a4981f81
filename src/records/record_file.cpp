#include "records/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/game_files.h"
#include "records/file_descriptor.h"
#include "records/player_registry.h"

namespace durorave {

std::array<uint8_t, kRecordFileBytes> RecordFileBytes(const PlayerRegistry& registry) {
  std::array<uint8_t, kRecordFileBytes> bytes{};
  for (int slot = 1; slot <= 10; ++slot)
    std::memcpy(bytes.data() + (slot - 1) * sizeof(PlayerRecord), &registry.PlayerRecs[slot],
                sizeof(PlayerRecord));
  return bytes;
}

int LoadRecords(PlayerRegistry& registry, const uint8_t* data, size_t size) {
  const int count = static_cast<int>(std::min<size_t>(size / sizeof(PlayerRecord), 10));
  for (int slot = 1; slot <= count; ++slot) {
    PlayerRecord& rec = registry.PlayerRecs[slot];
    std::memcpy(&rec, data + (slot - 1) * sizeof(PlayerRecord), sizeof(PlayerRecord));
    rec.Name.Length = std::min<uint8_t>(rec.Name.Length, 15);
    rec.Password.Length = std::min<uint8_t>(rec.Password.Length, 15);
  }
  return count;
}

void ReadRecordFile(PlayerRegistry& registry) {
  const std::string directory = WorkingDirectory();
  const std::string path = directory + "/" + kRecordFileName;
  RemoveUnfinishedSaves(directory, kRecordFileName);
  // Non-blocking, so that a pipe of that name cannot hang the start-up.
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    const int error = errno;
    InitRecs(registry);
    if (error != ENOENT) FailOn("open", path, error);
    WriteRec(registry);
    return;
  }
  struct stat status {};
  if (fstat(file.get(), &status) != 0) {
    const int error = errno;
    InitRecs(registry);
    FailOn("open", path, error);
  }
  if (!S_ISREG(status.st_mode)) {
    InitRecs(registry);
    if (S_ISDIR(status.st_mode)) FailOn("open", path, EISDIR);
    FailOn("open", path, "not a regular file");
  }

  std::array<uint8_t, kRecordFileBytes> bytes{};
  size_t done = 0;
  int readError = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(file.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) readError = errno;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  LoadRecords(registry, bytes.data(), done);
  if (readError != 0) FailOn("read", path, readError);
  if (done < bytes.size()) FailOn("read", path, "read beyond end of file");
}

void WriteRec(const PlayerRegistry& registry, RecordFileWriter& writer) {
  const std::array<uint8_t, kRecordFileBytes> bytes = RecordFileBytes(registry);
  SaveWholeFile(kRecordFileName, bytes, writer);
}

}  // namespace durorave
