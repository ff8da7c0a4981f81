#include "ui/game_folder_entry.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>

#include "platform/platform_error.h"
#include "records/game_file.h"

namespace durorave {

namespace fs = std::filesystem;

namespace {

enum class Locking { Taken, HeldByAnotherCopy, Failed };

// Qt counts a lock file stale when the process it names is gone (or is
// another program now, or the machine has restarted since); such a lock is
// taken over at once. A lock file that names no process at all was left by a
// copy that died while writing it: it is removed unless a live copy holds
// it (flock), which Qt checks before removing.
Locking TakeLock(QLockFile& lock) {
  lock.setStaleLockTime(0);
  if (lock.tryLock(0)) return Locking::Taken;
  if (lock.error() != QLockFile::LockFailedError) return Locking::Failed;
  qint64 pid = 0;
  QString host;
  QString application;
  if (lock.getLockInfo(&pid, &host, &application)) return Locking::HeldByAnotherCopy;
  if (lock.removeStaleLockFile() && lock.tryLock(0)) return Locking::Taken;
  return lock.error() == QLockFile::LockFailedError ? Locking::HeldByAnotherCopy : Locking::Failed;
}

}  // namespace

std::string AlreadyRunningText(const fs::path& folder) {
  return QCoreApplication::translate("GameFolder",
                                     "Durorave is already running in the game folder\r%1\r\r"
                                     "遊戲已經開咗")
      .arg(QString::fromStdString(folder.string()))
      .toStdString();
}

namespace {

using Outcome = GameFolderEntering::Outcome;

Outcome Ending(const std::string& text, int status) {
  Outcome outcome;
  outcome.exitStatus = status;
  outcome.text = text;
  return outcome;
}

Outcome LockAndFill(const fs::path& folder, bool copyTunes) {
  Outcome outcome;
  if (!IsReadOnlyFolder(folder.string())) {
    const fs::path lockPath = folder / kGameLockName;
    outcome.lock = std::make_unique<QLockFile>(QString::fromStdString(lockPath.string()));
    errno = 0;
    switch (TakeLock(*outcome.lock)) {
      case Locking::Taken:
        break;
      case Locking::HeldByAnotherCopy:
        outcome.lock.reset();
        outcome.exitStatus = 0;
        outcome.kind = MessageKind::Information;
        outcome.heldByAnotherCopy = folder;
        return outcome;
      case Locking::Failed:
        if (outcome.lock->error() == QLockFile::PermissionError) {
          // Nothing can be made there: no copy can change a file either.
          outcome.lock.reset();
          break;
        }
        return Ending("Cannot make " + lockPath.string() + ": " +
                          (errno != 0 ? std::strerror(errno) : "unknown error"),
                      1);
    }
  }

  if (copyTunes) {
    try {
      CopyInstalledTunes(folder, InstalledTuneFolder(ExecutablePath()));
    } catch (const PlatformError& failure) {
      return Ending(failure.what(), 1);
    }
  }
  return outcome;
}

Outcome EnterNow(const std::optional<std::string>& given, const EnvironmentLookup& environment,
                 fs::path& folder) {
  try {
    if (given) {
      folder = *given;
    } else {
      folder = GameFolderPath(environment);
      MakeGameFolder(folder);
    }
  } catch (const PlatformError& failure) {
    return Ending(failure.what(), 1);
  }

  std::error_code error;
  fs::current_path(folder, error);
  if (error)
    return Ending("Cannot enter the game folder " + folder.string() + ": " + error.message(), 1);
  // From here on the folder is named as the system has it.
  folder = fs::current_path(error);
  return {};
}

}  // namespace

GameFolderEntering::GameFolderEntering(const std::optional<std::string>& given,
                                       const EnvironmentLookup& environment) {
  fs::path folder;
  Outcome entered = EnterNow(given, environment, folder);
  if (entered.exitStatus) {
    entered_ = std::make_unique<Outcome>(std::move(entered));
    return;
  }
  locking_.Start([folder, copyTunes = !given.has_value()](std::stop_token) {
    return LockAndFill(folder, copyTunes);
  });
}

GameFolderEntry GameFolderEntering::Wait(WindowEffects& effects) {
  Outcome outcome;
  if (entered_) {
    outcome = std::move(*entered_);
  } else {
    try {
      outcome = locking_.Take();
    } catch (const std::exception& error) {
      outcome = Ending(std::string("Cannot enter the game folder: ") + error.what(), 1);
    } catch (...) {
      outcome = Ending("Cannot enter the game folder.", 1);
    }
  }
  GameFolderEntry entry;
  entry.exitStatus = outcome.exitStatus;
  entry.lock = std::move(outcome.lock);
  if (!outcome.exitStatus) return entry;

  std::string text =
      outcome.heldByAnotherCopy ? AlreadyRunningText(*outcome.heldByAnotherCopy) : outcome.text;
  // Said in a box over no window, and on standard error for whoever started
  // the program from a terminal.
  std::string line = text;
  for (char& c : line)
    if (c == '\r') c = ' ';
  std::cerr << "durorave: " << line << "\n";
  effects.ShowMessage(nullptr, outcome.kind, text);
  return entry;
}

GameFolderEntry EnterGameFolder(const std::optional<std::string>& given, WindowEffects& effects,
                                const EnvironmentLookup& environment) {
  return GameFolderEntering(given, environment).Wait(effects);
}

}  // namespace durorave
