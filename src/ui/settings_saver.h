#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include "platform/background_job.h"

namespace durorave {

// The player's settings (the language, and whatever else a window keeps for
// the next start) saved beside the window's thread, so that no handler waits
// for the disk: Save returns at once and a background job writes. Saves are
// written in the order made, and of a key saved twice before the first is
// written only the last is. A failed write is warned about on standard error,
// as QSettings' own failures always were, and never stops later saves.
class SettingsSaver {
 public:
  using Values = std::map<QString, QVariant>;
  // Writes a batch of keys; runs on the job's thread, one batch at a time.
  using Write = std::function<void(const Values&)>;

  explicit SettingsSaver(Write write);
  // Waits for every save made.
  ~SettingsSaver();
  SettingsSaver(const SettingsSaver&) = delete;
  SettingsSaver& operator=(const SettingsSaver&) = delete;

  void Save(const QString& key, const QVariant& value);
  // The value last saved under `key` in this run, written or not yet.
  std::optional<QVariant> Saved(const QString& key) const;
  // Waits until every save made has been written.
  void Flush();

 private:
  // On the job's thread: writes what waits until nothing does.
  void WriteWaiting();
  void TakeWriter();

  Write write_;
  Values saved_;  // the window's thread's own
  std::mutex mutex_;
  Values waiting_;        // under mutex_
  bool writing_ = false;  // under mutex_: a writer runs and will see waiting_
  // Last: its end waits for it before the rest goes.
  BackgroundJob<void> writer_;
};

// The program's settings file, durorave/durorave.conf under $XDG_CONFIG_HOME
// (~/.config): QSettings' native format.
SettingsSaver& PlayerSettings();
// A key of it: the value saved in this run, else the file's.
QVariant PlayerSetting(const QString& key);

// Held by main from just after the game folder's lock: the settings saved
// are on the disk before the lock is released.
struct PlayerSettingsFlushedAtEnd {
  PlayerSettingsFlushedAtEnd() = default;
  ~PlayerSettingsFlushedAtEnd() { PlayerSettings().Flush(); }
  PlayerSettingsFlushedAtEnd(const PlayerSettingsFlushedAtEnd&) = delete;
  PlayerSettingsFlushedAtEnd& operator=(const PlayerSettingsFlushedAtEnd&) = delete;
};

}  // namespace durorave
