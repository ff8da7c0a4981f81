#include "records/game_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/game_files.h"
#include "platform/platform_error.h"
#include "records/file_descriptor.h"

namespace durorave {

namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

// A writable file has a write permission bit; root's ability to write one
// without any does not make it writable for the game.
bool IsReadOnlyFile(const std::string& path, const struct stat& status) {
  return (status.st_mode & kAnyWrite) == 0 || access(path.c_str(), W_OK) != 0;
}

// mkostemp's name: the file's name, a dot and six letters or digits.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

bool IsTemporaryName(std::string_view name, std::string_view of) {
  if (name.size() != of.size() + kTemporarySuffix.size() || !name.starts_with(of) ||
      name[of.size()] != '.')
    return false;
  for (const char c : name.substr(of.size() + 1))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// A new temporary file beside path, locked against RemoveUnfinishedSaves;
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

bool MeansReadOnly(int error) { return error == EACCES || error == EROFS || error == EPERM; }

}  // namespace

ssize_t RecordFileWriter::Write(int fd, const void* data, size_t size) {
  return ::write(fd, data, size);
}
int RecordFileWriter::Sync(int fd) { return ::fsync(fd); }
int RecordFileWriter::Rename(const char* from, const char* to) { return ::rename(from, to); }
int RecordFileWriter::Remove(const char* path) { return ::unlink(path); }

RecordFileWriter& SystemFiles() {
  static RecordFileWriter system;
  return system;
}

std::string GameFilePath(const std::string& name) { return PathInWorkingDirectory(name); }

void FailOn(const std::string& what, const std::string& path, const std::string& why) {
  throw PlatformError("Cannot " + what + " " + path + ": " + why);
}

void FailOn(const std::string& what, const std::string& path, int error) {
  FailOn(what, path, std::string(std::strerror(error)));
}

bool IsReadOnlyFolder(const std::string& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0) return false;
  if ((status.st_mode & kAnyWrite) == 0) return true;
  return access(folder.c_str(), W_OK) != 0 && MeansReadOnly(errno);
}

namespace {

// What a save of path must refuse before writing anything; the mode the
// saved file gets.
mode_t ModeForSave(const std::string& path, const std::string& directory) {
  mode_t mode = NewFileMode();
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    // A directory, pipe or device of that name is not ours to replace.
    if (S_ISDIR(status.st_mode)) FailOn("write", path, EISDIR);
    if (!S_ISREG(status.st_mode)) FailOn("write", path, "not a regular file");
    // On a read-only mount the file refuses writing too; the folder is the cause.
    if (IsReadOnlyFolder(directory)) FailOn("write", path, "the folder is read-only");
    if (IsReadOnlyFile(path, status)) FailOn("write", path, "the file is read-only");
    // A file the game cannot read may hold what it never saw.
    const FileDescriptor existing(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (existing.get() < 0) FailOn("write", path, errno);
    mode = status.st_mode & 07777;
  } else if (IsReadOnlyFolder(directory)) {
    FailOn("write", path, "the folder is read-only");
  }
  return mode;
}

}  // namespace

void CheckCanSave(const std::string& name) {
  const std::string directory = WorkingDirectory();
  ModeForSave(directory + "/" + name, directory);
}

void SaveWholeFile(const std::string& name, std::span<const uint8_t> bytes,
                   RecordFileWriter& writer) {
  const std::string directory = WorkingDirectory();
  const std::string path = directory + "/" + name;
  const mode_t mode = ModeForSave(path, directory);

  std::string temporary;
  // Stays open, and so locked, until the file has been replaced.
  const FileDescriptor file(CreateTemporary(path, temporary));
  if (file.get() < 0) {
    const int error = errno;
    if (MeansReadOnly(error) && IsReadOnlyFolder(directory))
      FailOn("write", path, "the folder is read-only");
    FailOn("write", path, error);
  }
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
    if (n <= 0) FailOn("write", path, n < 0 ? errno : EIO);
    done += static_cast<size_t>(n);
  }
  if (fchmod(file.get(), mode) != 0) FailOn("write", path, errno);
  if (writer.Sync(file.get()) != 0) FailOn("write", path, errno);
  if (writer.Rename(temporary.c_str(), path.c_str()) != 0) FailOn("write", path, errno);
  remover.name = nullptr;

  // Makes the rename itself durable; a directory that cannot be synced still
  // holds the complete new file.
  const FileDescriptor dir(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) fsync(dir.get());
}

void RemoveGameFile(const std::string& name, RecordFileWriter& writer) {
  const std::string directory = WorkingDirectory();
  const std::string path = directory + "/" + name;
  if (writer.Remove(path.c_str()) != 0) {
    const int error = errno;
    if (error == ENOENT) return;
    if (MeansReadOnly(error) && IsReadOnlyFolder(directory))
      FailOn("remove", path, "the folder is read-only");
    FailOn("remove", path, error);
  }
  const FileDescriptor dir(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) fsync(dir.get());
}

// A save holds an exclusive lock on its temporary file until the rename, so a
// file of that name that can be locked was left by a save that never ended.
void RemoveUnfinishedSaves(const std::string& directory, const std::string& name) {
  DIR* dir = opendir(directory.c_str());
  if (!dir) return;
  const int dirFd = dirfd(dir);
  while (const dirent* entry = readdir(dir)) {
    if (!IsTemporaryName(entry->d_name, name)) continue;
    const FileDescriptor file(
        openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (file.get() < 0 || fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) continue;
    if (flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;
    // The name may have been renamed to the file's own and given to another since.
    struct stat named {};
    if (fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
      continue;
    unlinkat(dirFd, entry->d_name, 0);
  }
  closedir(dir);
}

}  // namespace durorave
