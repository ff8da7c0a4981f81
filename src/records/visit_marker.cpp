#include "records/visit_marker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/game_files.h"
#include "records/player_registry.h"

namespace durorave {

namespace {

constexpr std::array<uint8_t, 8> kMagic = {'D', 'V', 'V', 'I', 'S', 'I', 'T', 1};

}  // namespace

std::array<uint8_t, kVisitMarkerBytes> VisitMarkerBytes(const VisitMarker& marker) {
  std::array<uint8_t, kVisitMarkerBytes> bytes{};
  uint8_t* at = std::copy(kMagic.begin(), kMagic.end(), bytes.data());
  at = std::copy(marker.Base.begin(), marker.Base.end(), at);
  std::memcpy(at, &marker.Player, sizeof(PlayerRecord));
  at += sizeof(PlayerRecord);
  *at = marker.MatchRunning ? 1 : 0;
  return bytes;
}

std::optional<VisitMarker> VisitMarkerFromBytes(const uint8_t* data, size_t size) {
  if (size != kVisitMarkerBytes || !std::equal(kMagic.begin(), kMagic.end(), data) ||
      data[size - 1] > 1)
    return std::nullopt;
  VisitMarker marker;
  const uint8_t* at = data + kMagic.size();
  std::copy(at, at + kRecordFileBytes, marker.Base.begin());
  at += kRecordFileBytes;
  PlayerRegistry one;
  LoadRecords(one, at, sizeof(PlayerRecord));
  marker.Player = one.PlayerRecs[1];
  marker.MatchRunning = data[size - 1] == 1;
  return marker;
}

bool operator==(const VisitMarker& a, const VisitMarker& b) {
  return VisitMarkerBytes(a) == VisitMarkerBytes(b);
}

VisitMarker MarkerForVisit(const PlayerRegistry& registry) {
  VisitMarker marker;
  marker.Base = RecordFileBytes(registry);
  marker.Player = registry.PlayerRecs[kCurrentPlayerSlot];
  marker.MatchRunning = true;
  return marker;
}

std::optional<VisitMarker> ReadVisitMarker() {
  const std::string directory = WorkingDirectory();
  const std::string path = directory + "/" + kVisitMarkerName;
  RemoveUnfinishedSaves(directory, kVisitMarkerName);
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    FailOn("open", path, errno);
  }
  std::vector<uint8_t> bytes(kVisitMarkerBytes + 1);
  size_t done = 0;
  int error = 0;
  struct stat status {};
  if (fstat(fd, &status) != 0)
    error = errno;
  else if (!S_ISREG(status.st_mode))
    error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
  while (error == 0 && done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  if (error == EINVAL) FailOn("read", path, "not a regular file");
  if (error != 0) FailOn("read", path, error);
  std::optional<VisitMarker> marker = VisitMarkerFromBytes(bytes.data(), done);
  if (!marker) FailOn("read", path, "not a table visit marker of this game");
  return marker;
}

void WriteVisitMarker(const VisitMarker& marker, RecordFileWriter& writer) {
  const std::array<uint8_t, kVisitMarkerBytes> bytes = VisitMarkerBytes(marker);
  SaveWholeFile(kVisitMarkerName, bytes, writer);
}

void RemoveVisitMarker(RecordFileWriter& writer) { RemoveGameFile(kVisitMarkerName, writer); }

bool IsCutShort(const PlayerRegistry& registry, const VisitMarker& marker) {
  return RecordFileBytes(registry) == marker.Base;
}

void CloseCutShortVisit(PlayerRegistry& registry, const VisitMarker& marker) {
  registry.PlayerRecs[kCurrentPlayerSlot] = marker.Player;
  if (marker.MatchRunning) PlayerLoss(registry, kCurrentPlayerSlot);
  CalWinRate(registry);
  SortRec(registry);
}

}  // namespace durorave
