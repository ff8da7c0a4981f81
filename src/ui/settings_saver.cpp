#include "ui/settings_saver.h"

#include <QSettings>
#include <exception>
#include <utility>

#include "platform/platform_error.h"

namespace durorave {

namespace {

// A fresh QSettings on each use: its own thread's, since QSettings is
// reentrant, not thread-safe.
QSettings PlayerSettingsFile() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("durorave"),
                   QStringLiteral("durorave"));
}

void WritePlayerSettings(const SettingsSaver::Values& values) {
  QSettings file = PlayerSettingsFile();
  for (const auto& [key, value] : values) file.setValue(key, value);
  file.sync();
  if (file.status() != QSettings::NoError)
    throw PlatformError("The settings could not be saved in " + file.fileName().toStdString());
}

}  // namespace

SettingsSaver::SettingsSaver(Write write) : write_(std::move(write)) {}

SettingsSaver::~SettingsSaver() { Flush(); }

void SettingsSaver::Save(const QString& key, const QVariant& value) {
  saved_[key] = value;
  {
    std::lock_guard lock(mutex_);
    waiting_[key] = value;
    if (writing_) return;
    writing_ = true;
  }
  // The writer before has nothing left to write: it is ending, if not gone.
  TakeWriter();
  writer_.Start([this](std::stop_token) { WriteWaiting(); });
}

std::optional<QVariant> SettingsSaver::Saved(const QString& key) const {
  const auto found = saved_.find(key);
  if (found == saved_.end()) return std::nullopt;
  return found->second;
}

void SettingsSaver::Flush() { TakeWriter(); }

// A save is never given up half-way: the stop token is not heeded, and the
// job's end waits for the writes. A failed batch does not stop the later
// ones; the first failure is the job's error.
void SettingsSaver::WriteWaiting() {
  std::exception_ptr failure;
  for (;;) {
    Values batch;
    {
      std::lock_guard lock(mutex_);
      if (waiting_.empty()) {
        writing_ = false;
        break;
      }
      batch.swap(waiting_);
    }
    try {
      write_(batch);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

void SettingsSaver::TakeWriter() {
  if (!writer_.Pending()) return;
  try {
    writer_.Take();
  } catch (const std::exception& failure) {
    qWarning("durorave: %s", failure.what());
  } catch (...) {
    qWarning("durorave: the settings could not be saved");
  }
}

SettingsSaver& PlayerSettings() {
  static SettingsSaver settings(WritePlayerSettings);
  return settings;
}

QVariant PlayerSetting(const QString& key) {
  if (std::optional<QVariant> saved = PlayerSettings().Saved(key)) return *saved;
  return PlayerSettingsFile().value(key);
}

}  // namespace durorave
