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

SaveOnThread::SaveOnThread(PostToOwner post, std::function<void()> ended)
    : post_(std::move(post)), ended_(std::move(ended)) {}

void SaveOnThread::Begin(std::function<void()> save) {
  job_.Start([save = std::move(save)](std::stop_token) { save(); }, post_, ended_);
}

void SaveOnThread::Finish() {
  if (job_.Pending()) job_.Take();
}

}  // namespace durorave
