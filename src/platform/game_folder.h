#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace durorave {

// The player's game folder holds the record file DV.SAV and the ten tunes;
// the program runs in it, so that it finds them by their plain names.

// Looks up an environment variable; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> ProcessEnvironment(const char* name);

// Where the game folder is: $DURORAVE_HOME when set; else durorave/ in the
// XDG data directory, $XDG_DATA_HOME when it is an absolute path, otherwise
// ~/.local/share. Throws PlatformError when no home folder is known.
std::filesystem::path GameFolderPath(const EnvironmentLookup& environment = ProcessEnvironment);

// Where a program at `executable` finds the tunes it was installed with:
// <prefix>/share/durorave beside <prefix>/bin, or, for the program in the
// build tree, music/ beside it. Empty when neither holds 01.MID.
std::filesystem::path InstalledTuneFolder(const std::filesystem::path& executable);

// The running program's own file. Throws PlatformError when unknown.
std::filesystem::path ExecutablePath();

// Makes `folder` (and its parents) when it does not exist. Throws
// PlatformError naming the folder when it cannot be made.
void MakeGameFolder(const std::filesystem::path& folder);

// Copies each tune 01.MID .. 10.MID from `tunes` that `folder` lacks or holds
// in an older version (earlier modification time); the copy takes the
// installed file's time. A tune the player changed later, DV.SAV and
// anything else there are left alone, and a tune missing from `tunes` is
// skipped (the lobby reports missing tunes). Nothing is copied when `tunes`
// is empty. Throws PlatformError when a tune cannot be copied.
void CopyInstalledTunes(const std::filesystem::path& folder, const std::filesystem::path& tunes);

// Both of the above; returns the folder.
std::filesystem::path PrepareGameFolder(const std::filesystem::path& folder,
                                        const std::filesystem::path& tunes);

}  // namespace durorave
