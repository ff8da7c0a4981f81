#include "platform/game_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/game_files.h"
#include "platform/platform_error.h"

namespace durorave {

namespace fs = std::filesystem;

namespace {

constexpr char kFolderName[] = "durorave";

std::optional<std::string> NonEmpty(const EnvironmentLookup& environment, const char* name) {
  std::optional<std::string> value = environment(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

fs::path HomeFolder(const EnvironmentLookup& environment) {
  if (auto home = NonEmpty(environment, "HOME")) return *home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
    return entry->pw_dir;
  throw PlatformError("Cannot find the home folder for the game folder: HOME is not set.");
}

[[noreturn]] void Fail(const std::string& what, const fs::path& path,
                       const std::error_code& error) {
  throw PlatformError("Cannot " + what + " " + path.string() + ": " + error.message());
}

// Copies through a temporary file beside the target, so that an interrupted
// copy never leaves half a tune under the tune's name.
void CopyTune(const fs::path& from, const fs::path& to, fs::file_time_type time) {
  fs::path partial = to;
  partial += ".part";
  std::error_code error;
  fs::copy_file(from, partial, fs::copy_options::overwrite_existing, error);
  if (!error) fs::last_write_time(partial, time, error);
  if (!error) fs::rename(partial, to, error);
  if (error) {
    std::error_code ignored;
    fs::remove(partial, ignored);
    Fail("copy the tune to", to, error);
  }
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

fs::path GameFolderPath(const EnvironmentLookup& environment) {
  if (auto folder = NonEmpty(environment, "DURORAVE_HOME")) return *folder;
  // The XDG base directory rules ignore a relative path here.
  if (auto data = NonEmpty(environment, "XDG_DATA_HOME"); data && fs::path(*data).is_absolute())
    return fs::path(*data) / kFolderName;
  return HomeFolder(environment) / ".local" / "share" / kFolderName;
}

fs::path InstalledTuneFolder(const fs::path& executable) {
  const fs::path bin = executable.parent_path();
  for (const fs::path& candidate : {bin.parent_path() / "share" / kFolderName, bin / "music"}) {
    std::error_code error;
    if (fs::is_regular_file(candidate / MusicFileName(1), error)) return candidate;
  }
  return {};
}

fs::path ExecutablePath() {
  std::error_code error;
  fs::path path = fs::read_symlink("/proc/self/exe", error);
  if (error) Fail("find the program's file", "/proc/self/exe", error);
  return path;
}

void MakeGameFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder, error)) {
    if (!error) error = std::make_error_code(std::errc::not_a_directory);
    Fail("make the game folder", folder, error);
  }
}

void CopyInstalledTunes(const fs::path& folder, const fs::path& tunes) {
  if (tunes.empty()) return;
  std::error_code error;
  for (int track = 1; track <= 10; ++track) {
    const fs::path from = tunes / MusicFileName(track);
    const fs::path to = folder / MusicFileName(track);
    const fs::file_time_type installed = fs::last_write_time(from, error);
    if (error) continue;
    const fs::file_time_type present = fs::last_write_time(to, error);
    if (!error && present >= installed) continue;
    CopyTune(from, to, installed);
  }
}

fs::path PrepareGameFolder(const fs::path& folder, const fs::path& tunes) {
  MakeGameFolder(folder);
  CopyInstalledTunes(folder, tunes);
  return folder;
}

}  // namespace durorave
