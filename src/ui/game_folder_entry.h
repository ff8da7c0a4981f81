#pragma once

#include <QLockFile>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/background_job.h"
#include "platform/game_folder.h"
#include "ui/window_effects.h"

namespace durorave {

// The lock file that keeps a second copy of the game out of a game folder.
inline constexpr const char* kGameLockName = "DV.LOCK";

// Where this copy of the program plays, once it may.
struct GameFolderEntry {
  // Set when the program must end instead: a box has said why.
  std::optional<int> exitStatus;
  // Held for as long as the program plays; none in a read-only folder, where
  // no copy can change a file.
  std::unique_ptr<QLockFile> lock;
};

// The program's start in its game folder: `given` (--dir) as it is, or the
// player's game folder, made when missing. The folder is entered (made the
// working directory) and locked against other copies; a lock left by a copy
// that was killed is taken over at once. Only then are the installed tunes
// copied in (not into a given folder). A folder that cannot be made or
// entered, or locked for another reason than another copy, is shown in an
// error box (exit status 1); a folder another copy plays in is said in an
// information box (exit status 0), and no file is touched then.
//
// The folder is entered at once; the lock is taken and the tunes copied as a
// background job until Wait, since writing the lock file waits for the
// disk, and the window can be built meanwhile. Whatever the job meets ends
// the program with an error box.
class GameFolderEntering {
 public:
  explicit GameFolderEntering(const std::optional<std::string>& given,
                              const EnvironmentLookup& environment = ProcessEnvironment);
  GameFolderEntering(const GameFolderEntering&) = delete;
  GameFolderEntering& operator=(const GameFolderEntering&) = delete;

  // Once only. Shows the box of a program that must end.
  GameFolderEntry Wait(WindowEffects& effects);

  // What entering found, told on the window's thread.
  struct Outcome {
    std::optional<int> exitStatus;
    MessageKind kind = MessageKind::Error;
    std::string text;
    // A second copy's box is made on the window's thread, where the
    // translations are.
    std::optional<std::filesystem::path> heldByAnotherCopy;
    std::unique_ptr<QLockFile> lock;
  };

 private:
  std::unique_ptr<Outcome> entered_;
  // A program that ends before Wait still waits for it.
  BackgroundJob<Outcome> locking_;
};

// The same in one go.
GameFolderEntry EnterGameFolder(const std::optional<std::string>& given, WindowEffects& effects,
                                const EnvironmentLookup& environment = ProcessEnvironment);

// The box of a second copy.
std::string AlreadyRunningText(const std::filesystem::path& folder);

}  // namespace durorave
