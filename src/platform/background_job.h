#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>

namespace durorave {

// Has a function run later on the thread that owns a job (the window's);
// the windows queue it to their event loop.
using PostToOwner = std::function<void(std::function<void()>)>;

// The one way the program works beside the window's thread: a piece of work
// on a thread of its own, whose outcome (its result, or whatever it threw)
// belongs to the thread that started it, its owner. The owner takes the
// outcome with Take, which waits if need be; given a poster, the job has
// `ended` run on the owner's thread once the outcome is in, unless it has
// been taken or the job is gone by then. An error is thrown by Take on the
// owner's thread, in a handler that shows it; never on the job's thread.
//
// Shutdown: a job's end asks its work to stop (the stop token) and waits for
// it; an outcome not taken is dropped. A job thus ends before anything its
// owner holds from before it: the game folder's lock is released last.
template <typename Result>
class BackgroundJob {
 public:
  using Work = std::function<Result(std::stop_token)>;

  BackgroundJob() = default;
  ~BackgroundJob() { Stop(); }
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;

  // Stops a job started before, then starts this one. A thread that cannot
  // be made is the job's error, as the work's own would be.
  void Start(Work work, PostToOwner post = nullptr, std::function<void()> ended = nullptr) {
    Stop();
    auto shared = std::make_shared<Shared>();
    std::function<void()> tell;
    if (post && ended)
      tell = [post = std::move(post), ended = std::move(ended),
              job = std::weak_ptr<Shared>(shared)] {
        try {
          post([job, ended] {
            if (job.lock()) ended();
          });
        } catch (...) {
          // Unposted, the outcome waits for the owner's next Take.
        }
      };
    shared_ = shared;
    try {
      thread_ = std::jthread([shared, work = std::move(work), tell](std::stop_token stop) {
        Outcome outcome;
        try {
          if constexpr (std::is_void_v<Result>) {
            work(stop);
            outcome.template emplace<1>();
          } else {
            outcome.template emplace<1>(work(stop));
          }
        } catch (...) {
          outcome.template emplace<2>(std::current_exception());
        }
        shared->Leave(std::move(outcome));
        if (tell) tell();
      });
    } catch (...) {
      shared->Leave(Outcome(std::in_place_index<2>, std::current_exception()));
      if (tell) tell();
    }
  }

  // Started, and its outcome not taken yet.
  bool Pending() const { return shared_ != nullptr; }

  // Its outcome is in: Take would not wait.
  bool Ended() const {
    if (!shared_) return false;
    std::lock_guard lock(shared_->mutex);
    return shared_->outcome.index() != 0;
  }

  // Waits for the outcome and takes it: the work's result, or what it threw
  // thrown here. Once; then the job is no longer pending.
  Result Take() {
    if (!shared_) throw std::logic_error("BackgroundJob::Take: no job is pending");
    std::shared_ptr<Shared> shared = std::move(shared_);
    Outcome outcome = shared->Wait();
    if (thread_.joinable()) thread_.join();
    if (outcome.index() == 2) std::rethrow_exception(std::get<2>(outcome));
    if constexpr (!std::is_void_v<Result>) return std::move(std::get<1>(outcome));
  }

  // Asks the work to stop, waits for it, and drops its outcome.
  void Stop() {
    if (thread_.joinable()) {
      thread_.request_stop();
      thread_.join();
    }
    shared_.reset();
  }

 private:
  using Value = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
  // Not in yet, the result, the error.
  using Outcome = std::variant<std::monostate, Value, std::exception_ptr>;

  // Between the job's thread and its owner; the lock is held only to pass
  // the outcome.
  struct Shared {
    std::mutex mutex;
    std::condition_variable done;
    Outcome outcome;

    void Leave(Outcome left) {
      {
        std::lock_guard lock(mutex);
        outcome = std::move(left);
      }
      done.notify_all();
    }
    Outcome Wait() {
      std::unique_lock lock(mutex);
      done.wait(lock, [this] { return outcome.index() != 0; });
      return std::move(outcome);
    }
  };

  std::shared_ptr<Shared> shared_;
  std::jthread thread_;
};

}  // namespace durorave
