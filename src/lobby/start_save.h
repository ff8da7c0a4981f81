#pragma once

#include <exception>
#include <functional>

#include "platform/background_job.h"

namespace durorave {

// Runs the save a table visit starts with. The table opens while it runs;
// its failure reaches the table's next handler, and no other save of the
// game's files starts before that handler has waited for it (Finish).
class StartSaveRunner {
 public:
  virtual ~StartSaveRunner() = default;
  // Starts save; the one before has been finished.
  virtual void Begin(std::function<void()> save) = 0;
  // Waits for the save begun last; throws its failure, once.
  virtual void Finish() = 0;
};

// Runs each save at once: durorave-sim and the tests.
class SaveAtOnce final : public StartSaveRunner {
 public:
  void Begin(std::function<void()> save) override;
  void Finish() override;

 private:
  std::exception_ptr failure_;
};

// The runner of whatever gives none: one for the whole process.
StartSaveRunner& SavesAtOnce();

// Runs each save as a background job, so that the window paints the table
// meanwhile: a save waits for the disk, more so on a busy machine. `ended`
// runs on the owner's thread (through `post`) once a save has ended, so that
// the window can call Finish and show a failure without waiting for the
// player. Its end waits for a save still running.
class SaveOnThread final : public StartSaveRunner {
 public:
  explicit SaveOnThread(PostToOwner post = nullptr, std::function<void()> ended = nullptr);
  void Begin(std::function<void()> save) override;
  void Finish() override;

 private:
  PostToOwner post_;
  std::function<void()> ended_;
  BackgroundJob<void> job_;
};

}  // namespace durorave
