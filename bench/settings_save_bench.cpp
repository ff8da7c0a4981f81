// What a menu action spends on keeping a setting (the language): written in
// the handler through a temporary QSettings, as Options → Language did
// before, against handed to the settings saver, which writes beside the
// window's thread. Both write durorave.conf in a temporary folder; the
// saver's figure is the handler's share alone: its writes follow on the job,
// which takes the quick saves of the loop together.
#include <benchmark/benchmark.h>

#include <QSettings>
#include <QTemporaryDir>

#include "ui/settings_saver.h"

namespace durorave {
namespace {

const char* const kCodes[] = {"en", "zh_HK"};

void UseTemporaryConfig(const QTemporaryDir& dir) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
}

void BM_SettingWrittenInTheHandler(benchmark::State& state) {
  const QTemporaryDir dir;
  UseTemporaryConfig(dir);
  int i = 0;
  for (auto _ : state)
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "durorave", "durorave")
        .setValue("language", kCodes[++i % 2]);
}
BENCHMARK(BM_SettingWrittenInTheHandler)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SettingSavedBeside(benchmark::State& state) {
  const QTemporaryDir dir;
  UseTemporaryConfig(dir);
  int i = 0;
  for (auto _ : state) PlayerSettings().Save("language", kCodes[++i % 2]);
  PlayerSettings().Flush();
}
BENCHMARK(BM_SettingSavedBeside)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One switch at a time, as a player makes them: each save starts the job.
void BM_SettingSavedBesideAlone(benchmark::State& state) {
  const QTemporaryDir dir;
  UseTemporaryConfig(dir);
  int i = 0;
  for (auto _ : state) {
    PlayerSettings().Save("language", kCodes[++i % 2]);
    state.PauseTiming();
    PlayerSettings().Flush();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SettingSavedBesideAlone)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(200);

}  // namespace
}  // namespace durorave
