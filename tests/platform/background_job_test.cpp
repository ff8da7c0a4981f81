// The one way work runs beside the window's thread: its result or its error
// reaches the owner's thread (the test's, OwnerQueue), and the program's end
// stops and waits for a job still running.
#include "platform/background_job.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/platform_error.h"
#include "support/owner_queue.h"

namespace durorave {
namespace {

using test::OwnerQueue;

// Waits until the job is asked to stop; what it saw is told to the test.
int UntilStopped(std::stop_token stop, std::promise<void>& running) {
  std::mutex mutex;
  std::condition_variable_any asked;
  running.set_value();
  std::unique_lock lock(mutex);
  asked.wait(lock, stop, [] { return false; });
  throw PlatformError("stopped");
}

enum class Owner {
  TakesWhenTold,  // waits for the job's word on its thread, then takes
  TakesAtOnce,    // takes without waiting for the word: Take waits
  Ends,           // the program ends while the job runs
};

struct JobCase {
  const char* what;
  bool runsUntilStopped;  // else it returns 7, or throws with `fails`
  bool fails;
  Owner owner;
  std::string outcome;  // "7", the error's text, or "" when nothing was taken
  int told;             // how often `ended` ran on the owner's thread
};

void PrintTo(const JobCase& c, std::ostream* os) { *os << c.what; }

class BackgroundJobCases : public ::testing::TestWithParam<JobCase> {};

TEST_P(BackgroundJobCases, DeliverTheOutcomeToTheOwnersThreadOnce) {
  const JobCase& c = GetParam();
  OwnerQueue owner;
  std::promise<void> running;
  std::promise<std::thread::id> workedOn;
  int told = 0;
  std::string outcome;
  {
    BackgroundJob<int> job;
    job.Start(
        [&](std::stop_token stop) {
          workedOn.set_value(std::this_thread::get_id());
          if (c.runsUntilStopped) return UntilStopped(stop, running);
          if (c.fails) throw PlatformError("Cannot write DV.SAV: No space left on device");
          return 7;
        },
        owner.Poster(), [&] { ++told; });
    EXPECT_TRUE(job.Pending());
    EXPECT_NE(workedOn.get_future().get(), std::this_thread::get_id());

    const auto take = [&] {
      try {
        outcome = std::to_string(job.Take());
      } catch (const PlatformError& error) {
        outcome = error.what();
      }
      EXPECT_FALSE(job.Pending());
    };
    switch (c.owner) {
      case Owner::TakesWhenTold:
        owner.RunNext();
        EXPECT_TRUE(job.Ended());
        take();
        break;
      case Owner::TakesAtOnce:
        take();
        break;
      case Owner::Ends:
        running.get_future().wait();
        EXPECT_FALSE(job.Ended());
        break;
    }
  }
  // Whatever the job posted after the owner took it, or ended, does nothing.
  owner.RunAll();
  EXPECT_EQ(outcome, c.outcome);
  EXPECT_EQ(told, c.told);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundJobCases,
    ::testing::Values(
        JobCase{"a result, taken when the owner is told", false, false, Owner::TakesWhenTold, "7",
                1},
        JobCase{"an error, thrown on the owner's thread when it takes it", false, true,
                Owner::TakesWhenTold, "Cannot write DV.SAV: No space left on device", 1},
        JobCase{"a result taken at once: Take waits, and the owner is not told later", false, false,
                Owner::TakesAtOnce, "7", 0},
        JobCase{"an error taken at once", false, true, Owner::TakesAtOnce,
                "Cannot write DV.SAV: No space left on device", 0},
        JobCase{"a job still running at the program's end is asked to stop and waited for", true,
                false, Owner::Ends, "", 0}));

// The order of the program's end: jobs end before what their owner made
// before them (the game folder's lock), whatever they were doing.
TEST(BackgroundJob, EndsBeforeWhatItsOwnerHeldBeforeIt) {
  std::vector<std::string> order;
  std::promise<void> running;
  {
    struct Held {
      std::vector<std::string>& order;
      ~Held() { order.push_back("lock released"); }
    } lock{order};
    BackgroundJob<int> job;
    job.Start([&](std::stop_token stop) {
      try {
        return UntilStopped(stop, running);
      } catch (...) {
        order.push_back("job stopped");
        throw;
      }
    });
    running.get_future().wait();
  }
  EXPECT_EQ(order, (std::vector<std::string>{"job stopped", "lock released"}));
}

TEST(BackgroundJob, StartedAgainForgetsTheJobBefore) {
  OwnerQueue owner;
  int told = 0;
  BackgroundJob<void> job;
  job.Start([](std::stop_token) { throw std::runtime_error("the first"); }, owner.Poster(),
            [&] { ++told; });
  job.Start([](std::stop_token) {}, owner.Poster(), [&] { ++told; });
  EXPECT_NO_THROW(job.Take()) << "the first job's error went with it";
  owner.RunAll();
  EXPECT_EQ(told, 0);
  EXPECT_THROW(job.Take(), std::logic_error) << "nothing is pending";
}

}  // namespace
}  // namespace durorave
