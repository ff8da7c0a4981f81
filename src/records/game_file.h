#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace durorave {

// The game's own files in the working directory (DV.SAV, DV.VISIT): each is
// saved whole, so that it is always either the old or the new file, and
// every failure names the file with its folder.

// The system calls that change a game file; tests replace them to make one
// fail midway, or to stop the program there as a crash would.
class RecordFileWriter {
 public:
  virtual ~RecordFileWriter() = default;
  virtual ssize_t Write(int fd, const void* data, size_t size);
  virtual int Sync(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Remove(const char* path);
};

// The real system calls.
RecordFileWriter& SystemFiles();

// The working directory followed by the name.
std::string GameFilePath(const std::string& name);

// Throws PlatformError "Cannot <what> <path>: <why>".
[[noreturn]] void FailOn(const std::string& what, const std::string& path, const std::string& why);
// The same with the system's text for the error number.
[[noreturn]] void FailOn(const std::string& what, const std::string& path, int error);

// A folder the game cannot write in: no write permission bit (root's power
// to write anyway does not count), or the system refuses (a read-only mount).
bool IsReadOnlyFolder(const std::string& folder);

// Replaces the file `name` with bytes: a temporary file beside it (the name,
// a dot and six letters or digits), locked (flock) until it is renamed over
// the file, flushed to disk before and the folder after. A file without
// write permission bits is not replaced, nor is anything but a regular file;
// a read-only folder is reported as such.
void SaveWholeFile(const std::string& name, std::span<const uint8_t> bytes,
                   RecordFileWriter& writer);

// Throws what SaveWholeFile would throw before it writes anything: a
// read-only folder or file, or something other than a regular file there.
// Cheap (no write, no sync), so that a save can be refused before it is run
// elsewhere.
void CheckCanSave(const std::string& name);

// Removes the file `name`; a file already gone is no failure.
void RemoveGameFile(const std::string& name, RecordFileWriter& writer);

// Removes the temporary files beside `name` of saves that never finished
// (the game killed before the rename); a save still running keeps its own.
// Best effort: what cannot be removed stays.
void RemoveUnfinishedSaves(const std::string& directory, const std::string& name);

}  // namespace durorave
