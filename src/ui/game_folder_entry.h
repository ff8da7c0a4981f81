#pragma once

#include <QLockFile>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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
GameFolderEntry EnterGameFolder(const std::optional<std::string>& given, WindowEffects& effects,
                                const EnvironmentLookup& environment = ProcessEnvironment);

// The box of a second copy.
std::string AlreadyRunningText(const std::filesystem::path& folder);

}  // namespace durorave
