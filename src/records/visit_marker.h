#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "records/game_file.h"
#include "records/player_record.h"
#include "records/record_file.h"

namespace durorave {

// While a table visit runs, the file DV.VISIT beside DV.SAV says so and
// holds what closing it needs, so that a visit cut short (the program
// killed, a crash, a power cut) is closed at the next start as Game, Exit
// would have closed it. DV.SAV keeps its format.
//
// The marker is written (saved whole, as DV.SAV is) before the visit's first
// save, again when a match ends or the next one starts, and removed once the
// visit's results are in DV.SAV. The next start compares DV.SAV with the
// marker's copy of what the visit's first save wrote: the same bytes mean
// that no save after that first one ever finished, so the visit is closed
// from the marker; other bytes mean that DV.SAV already holds the visit's
// close (or a later state), and the marker is only removed. So the close
// can be cut short again at any point and is never counted twice.
struct VisitMarker {
  // DV.SAV as the visit's first save wrote it: the player in slot 10, their
  // row emptied.
  std::array<uint8_t, kRecordFileBytes> Base{};
  // The player's record as the visit began (name, password), with the wins
  // and losses of the matches finished since.
  PlayerRecord Player;
  // A match is being played: cut short, it counts as a loss.
  bool MatchRunning = true;

  friend bool operator==(const VisitMarker& a, const VisitMarker& b);
};

inline constexpr const char* kVisitMarkerName = "DV.VISIT";
// "DVVISIT", a format number, the base, the record, the running flag.
constexpr size_t kVisitMarkerBytes = 8 + kRecordFileBytes + sizeof(PlayerRecord) + 1;

// The file's bytes for a marker, and the marker that bytes hold: none when
// they are no marker of this game (another size, another header, a running
// flag other than 0 or 1). Length bytes above 15 read as 15.
std::array<uint8_t, kVisitMarkerBytes> VisitMarkerBytes(const VisitMarker& marker);
std::optional<VisitMarker> VisitMarkerFromBytes(const uint8_t* data, size_t size);

// The marker of a visit about to start: DV.SAV as it is about to be saved.
VisitMarker MarkerForVisit(const PlayerRegistry& registry);

// The marker in the working directory; none when there is no such file.
// Throws PlatformError (naming the file) for a file that cannot be read or
// is no marker of this game; it is left as it is. First removes what saves
// of the marker that never finished left beside it.
std::optional<VisitMarker> ReadVisitMarker();
void WriteVisitMarker(const VisitMarker& marker, RecordFileWriter& writer = SystemFiles());
// A marker already gone is no failure.
void RemoveVisitMarker(RecordFileWriter& writer = SystemFiles());

// The marker's visit closed as leaving by Game, Exit closes it, on a
// registry that holds the marker's base: the player's record back in slot
// 10, a match being played counted as lost, the win rate recomputed and all
// ten slots ranked. The caller saves.
void CloseCutShortVisit(PlayerRegistry& registry, const VisitMarker& marker);

// Whether the registry is what the marker's visit started from: the visit
// was never closed in DV.SAV.
bool IsCutShort(const PlayerRegistry& registry, const VisitMarker& marker);

}  // namespace durorave
