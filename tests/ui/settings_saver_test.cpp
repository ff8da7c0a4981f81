#include "ui/settings_saver.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "support/temporary_directory.h"

namespace durorave::test {
namespace {

// A writer held at its first batch until let go, keeping what it was given.
class HeldWriter {
 public:
  SettingsSaver::Write Write() {
    return [this](const SettingsSaver::Values& batch) {
      std::unique_lock lock(mutex_);
      batches_.push_back(batch);
      changed_.notify_all();
      changed_.wait(lock, [this] { return released_; });
      if (failFirst_ && batches_.size() == 1) throw std::runtime_error("the disk is full");
    };
  }
  void WaitForFirstBatch() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !batches_.empty(); });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  std::vector<SettingsSaver::Values> Batches() {
    std::lock_guard lock(mutex_);
    return batches_;
  }
  bool failFirst_ = false;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<SettingsSaver::Values> batches_;
  bool released_ = false;
};

// Saves made while a write is on the disk wait for it, and of a key saved
// twice meanwhile only the last is written, after the first write: the last
// save wins. A failed write does not lose the saves that follow it.
TEST(SettingsSaverTest, SavesAreWrittenInOrderAndTheLastWins) {
  for (const bool failFirst : {false, true}) {
    SCOPED_TRACE(failFirst ? "the first write fails" : "every write succeeds");
    HeldWriter writer;
    writer.failFirst_ = failFirst;
    {
      SettingsSaver saver(writer.Write());
      saver.Save("language", "en");
      writer.WaitForFirstBatch();
      saver.Save("language", "zh_HK");
      saver.Save("chances", true);
      saver.Save("language", "en");
      EXPECT_EQ(saver.Saved("language"), QVariant("en")) << "read back before it is written";
      EXPECT_EQ(saver.Saved("place"), std::nullopt);
      writer.Release();
    }
    const std::vector<SettingsSaver::Values> expected = {{{"language", "en"}},
                                                         {{"chances", true}, {"language", "en"}}};
    EXPECT_EQ(writer.Batches(), expected);
  }
}

// The program's settings file: a save made just before the end is on the
// disk once the end's guard has gone, as main releases the game folder's
// lock only after it.
TEST(SettingsSaverTest, ASaveAtTheEndIsWrittenBeforeTheProgramGoesOn) {
  const TemporaryDirectory dir;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromStdString(dir.path().string()));
  {
    const PlayerSettingsFlushedAtEnd written;
    PlayerSettings().Save("test-key", "first");
    PlayerSettings().Save("test-key", "last");
  }
  QSettings file(QSettings::NativeFormat, QSettings::UserScope, "durorave", "durorave");
  EXPECT_EQ(file.value("test-key"), QVariant("last"));
  EXPECT_EQ(PlayerSetting("test-key"), QVariant("last"));
}

}  // namespace
}  // namespace durorave::test
