#include "lobby/start_save.h"

#include <utility>

namespace durorave {

void SaveAtOnce::Begin(std::function<void()> save) {
  try {
    save();
  } catch (...) {
    failure_ = std::current_exception();
  }
}

void SaveAtOnce::Finish() {
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

StartSaveRunner& SavesAtOnce() {
  static SaveAtOnce runner;
  return runner;
}

SaveOnThread::SaveOnThread(std::function<void()> ended) : ended_(std::move(ended)) {}

SaveOnThread::~SaveOnThread() {
  if (thread_.joinable()) thread_.join();
}

void SaveOnThread::Begin(std::function<void()> save) {
  if (thread_.joinable()) thread_.join();
  thread_ = std::thread([this, save = std::move(save)] {
    try {
      save();
    } catch (...) {
      failure_ = std::current_exception();
    }
    if (ended_) ended_();
  });
}

void SaveOnThread::Finish() {
  if (thread_.joinable()) thread_.join();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

}  // namespace durorave
