// The Start's save in the whole-program harnesses: at once, as durorave-sim
// runs it, or as the game runs it, a background job whose word reaches the
// window's thread. DURORAVE_TEST_START_SAVE=job chooses the job; CTest runs
// the lobby's, the visits' and the save failures' tests both ways
// (tests/CMakeLists.txt).
#pragma once

#include <cstdlib>
#include <string>

#include "lobby/lobby_state.h"
#include "lobby/start_save.h"
#include "support/owner_queue.h"

namespace durorave {

// In the background, the harness waits for the save to end after the Start
// (a player slower than the disk); the table's next handler takes its
// outcome, as with the save at once.
class HarnessStartSave {
 public:
  HarnessStartSave() : job_(owner_.Poster(), [] {}) {}

  static bool InBackground() {
    const char* chosen = std::getenv("DURORAVE_TEST_START_SAVE");
    return chosen != nullptr && std::string(chosen) == "job";
  }

  StartSaveRunner& Runner() {
    return inBackground_ ? static_cast<StartSaveRunner&>(job_) : atOnce_;
  }

  // The window's event loop after a handler: when a Start's save is being
  // saved, waits for its word that it has ended.
  void RunPosted(const LobbyState& state) {
    if (inBackground_ && state.VisitBeingSaved) owner_.RunNext();
    owner_.RunAll();
  }

 private:
  bool inBackground_ = InBackground();
  test::OwnerQueue owner_;
  SaveAtOnce atOnce_;
  SaveOnThread job_;
};

}  // namespace durorave
