#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "records/game_file.h"
#include "records/player_record.h"

namespace durorave {

constexpr size_t kRecordFileBytes = 10 * sizeof(PlayerRecord);
inline constexpr const char* kRecordFileName = "DV.SAV";

// The record file DV.SAV in the current working directory: the ten slots,
// 52 bytes each, nothing else. Failures throw PlatformError naming the file
// with its folder.
//
// Reading creates the file (ten slots after InitRecs) only when it does not
// exist. An existing file that cannot be opened is left alone: slots 1..9
// are emptied and the error thrown. A file shorter than 520 bytes keeps the
// whole records read before the error is thrown. A read-only file reads.
// Reading first removes the temporary files of saves that never finished
// (the game killed before the rename); a save still running keeps its own.
void ReadRecordFile(PlayerRegistry& registry);

// Saves the ten slots whole (SaveWholeFile), so that DV.SAV is always either
// the old or the new file. A read-only DV.SAV is not replaced: the save fails.
void WriteRec(const PlayerRegistry& registry, RecordFileWriter& writer = SystemFiles());

// The 520 bytes a save writes for these slots.
std::array<uint8_t, kRecordFileBytes> RecordFileBytes(const PlayerRegistry& registry);

// Fills slots 1..10 from the bytes of a record file, as far as whole records
// go; returns how many were read. A length byte above 15 is read as 15.
int LoadRecords(PlayerRegistry& registry, const uint8_t* data, size_t size);

}  // namespace durorave
