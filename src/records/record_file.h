#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

#include "records/player_record.h"

namespace durorave {

constexpr size_t kRecordFileBytes = 10 * sizeof(PlayerRecord);

// The record file DV.SAV in the current working directory: the ten slots,
// 52 bytes each, nothing else. Failures throw PlatformError.
//
// Reading creates the file (ten slots after InitRecs) only when it does not
// exist. An existing file that cannot be opened is left alone: slots 1..9
// are emptied and the error thrown. A file shorter than 520 bytes keeps the
// whole records read before the error is thrown. A read-only file reads.
// Reading first removes the temporary files of saves that never finished
// (the game killed before the rename); a save still running keeps its own.
void ReadRecordFile(PlayerRegistry& registry);

// The system calls of a save; tests replace them to make one fail midway.
class RecordFileWriter {
 public:
  virtual ~RecordFileWriter() = default;
  virtual ssize_t Write(int fd, const void* data, size_t size);
  virtual int Sync(int fd);
  virtual int Rename(const char* from, const char* to);
};

// Saves the ten slots into a temporary file beside DV.SAV, flushed to disk
// and then renamed over it, so that DV.SAV is always either the old or the
// new file. The temporary file is named DV.SAV.XXXXXX (six letters or
// digits) and locked (flock) until the rename. A read-only DV.SAV is not
// replaced: the save fails.
void WriteRec(const PlayerRegistry& registry);
void WriteRec(const PlayerRegistry& registry, RecordFileWriter& writer);

// Fills slots 1..10 from the bytes of a record file, as far as whole records
// go; returns how many were read. A length byte above 15 is read as 15.
int LoadRecords(PlayerRegistry& registry, const uint8_t* data, size_t size);

}  // namespace durorave
