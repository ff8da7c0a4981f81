// The Start's save on a thread of its own: the window's thread goes on while
// it runs, and waits for it before anything else saves.
#include "lobby/start_save.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include "platform/platform_error.h"
#include "support/owner_queue.h"

namespace durorave {
namespace {

TEST(SaveOnThread, RunsBesideTheCallerAndFinishWaitsForIt) {
  test::OwnerQueue owner;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> saved{false};
  std::thread::id endedOn;
  std::thread::id savedOn;
  SaveOnThread runner(owner.Poster(), [&] { endedOn = std::this_thread::get_id(); });

  runner.Begin([&] {
    savedOn = std::this_thread::get_id();
    released.wait();
    saved = true;
  });
  // Begin returned while the save still waits: it runs on another thread.
  EXPECT_FALSE(saved);
  release.set_value();
  owner.RunNext();
  EXPECT_EQ(endedOn, std::this_thread::get_id()) << "told on the owner's thread, once ended";
  runner.Finish();
  EXPECT_TRUE(saved);
  EXPECT_NE(savedOn, std::this_thread::get_id());
  EXPECT_NO_THROW(runner.Finish()) << "nothing left to wait for";
}

TEST(StartSaveRunners, AFailureIsThrownByTheNextFinishOnly) {
  SaveAtOnce atOnce;
  SaveOnThread onThread;
  for (StartSaveRunner* runner :
       {static_cast<StartSaveRunner*>(&atOnce), static_cast<StartSaveRunner*>(&onThread)}) {
    runner->Begin([] { throw PlatformError("Cannot write DV.SAV: No space left on device"); });
    EXPECT_THROW(runner->Finish(), PlatformError);
    EXPECT_NO_THROW(runner->Finish());
    runner->Begin([] {});
    EXPECT_NO_THROW(runner->Finish()) << "a failure is not kept past its save";
  }
}

TEST(SaveOnThread, TheProgramsEndWaitsForASaveStillRunning) {
  std::atomic<bool> saved{false};
  std::promise<void> release;
  {
    SaveOnThread runner;
    runner.Begin([&, released = release.get_future().share()] {
      released.wait();
      saved = true;
    });
    release.set_value();
  }
  EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace durorave
