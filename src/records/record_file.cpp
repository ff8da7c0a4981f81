#include "records/record_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_files.h"
#include "platform/platform_error.h"
#include "records/player_registry.h"

namespace durorave {

namespace {

constexpr const char* kFileName = "DV.SAV";

// Errors name the file, not its directory, so that they read the same
// wherever the game runs.
[[noreturn]] void Fail(const std::string& what, int error) {
  throw PlatformError(what + " " + kFileName + ": " + std::strerror(error));
}

std::string RecordFilePath(const std::string& directory) { return directory + "/" + kFileName; }

// Closes fd on every way out of a scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// A writable file has a write permission bit; root's ability to write one
// without any does not make it writable for the game.
bool IsReadOnly(const std::string& path, const struct stat& status) {
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0;
}

// mkostemp's name: the record file's name, a dot and six letters or digits.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

bool IsTemporaryName(std::string_view name) {
  const std::string_view prefix = kFileName;
  if (name.size() != prefix.size() + kTemporarySuffix.size() || !name.starts_with(prefix) ||
      name[prefix.size()] != '.')
    return false;
  for (const char c : name.substr(prefix.size() + 1))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// A save holds an exclusive lock on its temporary file until the rename, so a
// file of that name that can be locked was left by a save that never ended
// (the game was killed): removed. Best effort: what cannot be removed stays.
void RemoveStaleTemporaries(const std::string& directory) {
  DIR* dir = opendir(directory.c_str());
  if (!dir) return;
  const int dirFd = dirfd(dir);
  while (const dirent* entry = readdir(dir)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    const FileDescriptor file(
        openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (file.get() < 0 || fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) continue;
    if (flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;
    // The name may have been renamed to DV.SAV and given to another file since.
    struct stat named {};
    if (fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
      continue;
    unlinkat(dirFd, entry->d_name, 0);
  }
  closedir(dir);
}

// A new temporary file beside path, locked against RemoveStaleTemporaries;
// -1 with errno set on failure.
int CreateTemporary(const std::string& path, std::string& name) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    name = path + std::string(kTemporarySuffix);
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat status {};
    // Another game's clean-up may have removed it between creation and lock.
    if (flock(fd, LOCK_EX) == 0 && fstat(fd, &status) == 0 && status.st_nlink > 0) return fd;
    ::close(fd);
  }
  errno = EAGAIN;
  return -1;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void Save(const PlayerRegistry& registry, RecordFileWriter& writer) {
  const std::string directory = WorkingDirectory();
  const std::string path = RecordFilePath(directory);

  mode_t mode = NewFileMode();
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    // A directory, pipe or device of that name is not ours to replace.
    if (S_ISDIR(status.st_mode)) Fail("Cannot write", EISDIR);
    if (!S_ISREG(status.st_mode))
      throw PlatformError(std::string("Cannot write ") + kFileName + ": not a regular file");
    if (IsReadOnly(path, status))
      throw PlatformError(std::string("Cannot write ") + kFileName + ": the file is read-only");
    // A file the game cannot read may hold records it never saw.
    const FileDescriptor existing(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (existing.get() < 0) Fail("Cannot write", errno);
    mode = status.st_mode & 07777;
  }

  std::array<uint8_t, kRecordFileBytes> bytes{};
  for (int slot = 1; slot <= 10; ++slot)
    std::memcpy(bytes.data() + (slot - 1) * sizeof(PlayerRecord), &registry.PlayerRecs[slot],
                sizeof(PlayerRecord));

  std::string temporary;
  // Stays open, and so locked, until DV.SAV has been replaced.
  const FileDescriptor file(CreateTemporary(path, temporary));
  if (file.get() < 0) Fail("Cannot write", errno);
  // From here on the temporary file goes whenever the save does not complete.
  struct Remover {
    const std::string* name;
    ~Remover() {
      if (name) unlink(name->c_str());
    }
  } remover{&temporary};

  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = writer.Write(file.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail("Cannot write", n < 0 ? errno : EIO);
    done += static_cast<size_t>(n);
  }
  if (fchmod(file.get(), mode) != 0) Fail("Cannot write", errno);
  if (writer.Sync(file.get()) != 0) Fail("Cannot write", errno);
  if (writer.Rename(temporary.c_str(), path.c_str()) != 0) Fail("Cannot write", errno);
  remover.name = nullptr;

  // Makes the rename itself durable; a directory that cannot be synced still
  // holds the complete new file.
  FileDescriptor dir(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) fsync(dir.get());
}

}  // namespace

ssize_t RecordFileWriter::Write(int fd, const void* data, size_t size) {
  return ::write(fd, data, size);
}
int RecordFileWriter::Sync(int fd) { return ::fsync(fd); }
int RecordFileWriter::Rename(const char* from, const char* to) { return ::rename(from, to); }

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
  const std::string path = RecordFilePath(directory);
  RemoveStaleTemporaries(directory);
  // Non-blocking, so that a pipe of that name cannot hang the start-up.
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    const int error = errno;
    InitRecs(registry);
    if (error != ENOENT) Fail("Cannot open", error);
    RecordFileWriter writer;
    Save(registry, writer);
    return;
  }
  struct stat status {};
  if (fstat(file.get(), &status) != 0) {
    const int error = errno;
    InitRecs(registry);
    Fail("Cannot open", error);
  }
  if (!S_ISREG(status.st_mode)) {
    InitRecs(registry);
    if (S_ISDIR(status.st_mode)) Fail("Cannot open", EISDIR);
    throw PlatformError(std::string("Cannot open ") + kFileName + ": not a regular file");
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
  if (readError != 0) Fail("Cannot read", readError);
  if (done < bytes.size())
    throw PlatformError(std::string("Cannot read ") + kFileName + ": read beyond end of file");
}

void WriteRec(const PlayerRegistry& registry) {
  RecordFileWriter writer;
  WriteRec(registry, writer);
}

void WriteRec(const PlayerRegistry& registry, RecordFileWriter& writer) { Save(registry, writer); }

}  // namespace durorave
