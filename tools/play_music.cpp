// Plays the game's tunes through the table's own music logic and the real
// FluidSynth player, as the card table will: random play starting with
// track 1, a new track within a second of each end.
//
//   durorave-play-music [--dir DIR] [--track K] [--count N]
//
// --dir DIR    the folder holding 01.MID .. 10.MID (default: the current one)
// --track K    repeat track K, as "Music &K" does, instead of random play
// --count N    stop after N tracks have played to their end
// DURORAVE_SOUND_FONT names another sound font, DURORAVE_AUDIO_DRIVER and
// DURORAVE_AUDIO_FILE another output (see docs/DEVELOPING.md).
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio/fluidsynth_player.h"
#include "lobby/lobby_table_host.h"
#include "platform/game_files.h"
#include "platform/platform_error.h"
#include "platform/system_clock.h"
#include "sim/recording_lobby_window.h"
#include "sim/recording_table_window.h"
#include "table/hand_history.h"
#include "table/table_layout.h"
#include "table/table_screen.h"

namespace {

std::atomic<bool> interrupted = false;

void Interrupt(int) { interrupted = true; }

int Usage(const char* program) {
  std::fprintf(stderr, "usage: %s [--dir DIR] [--track K] [--count N]\n", program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace durorave;
  std::string dir = ".";
  int track = 0;
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return Usage(argv[0]);
    const char* value = argv[++i];
    if (option == "--dir")
      dir = value;
    else if (option == "--track")
      track = std::atoi(value);
    else if (option == "--count")
      count = std::atoi(value);
    else
      return Usage(argv[0]);
  }
  if (track < 0 || track > 10 || count < 0) return Usage(argv[0]);

  std::error_code error;
  std::filesystem::current_path(dir, error);
  if (error) {
    std::fprintf(stderr, "cannot enter %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }
  std::signal(SIGINT, Interrupt);
  std::signal(SIGTERM, Interrupt);

  GameState game;
  PlayerRegistry registry;
  TableDisplay shown = TableAsLoaded();
  RecordingTableWindow window;
  LobbyState lobbyState;
  LobbyDisplay lobbyShown;
  RecordingLobbyWindow lobby;
  LobbyTableHost host(lobbyState, lobbyShown, lobby);
  // The ten tunes' instruments load with the sound font, as in the game; here
  // nothing else has to go on meanwhile, so the player is made right away.
  std::vector<std::string> tunes;
  for (int k = 1; k <= 10; ++k) tunes.push_back(MusicFilePath(k));
  std::unique_ptr<FluidSynthPlayer> made;
  try {
    made = std::make_unique<FluidSynthPlayer>(AudioOutputFromEnvironment(),
                                              SoundFontFromEnvironment(), tunes);
  } catch (const PlatformError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  FluidSynthPlayer& player = *made;
  SystemClock clock;
  HandHistory history;
  TableContext table{game, shown, history, registry, window, host, player, clock, {}};
  SeedRandom(game.Random, clock.TimeOfDayMs());

  auto announce = [&] {
    std::string marked;
    for (int k = 1; k <= 10; ++k)
      if (const std::string caption = shown[MusicItem(k)].Caption.Chinese();
          caption.ends_with(" *"))
        marked = caption;
    std::printf("playing %s%s\n", std::filesystem::path(player.FileName()).filename().c_str(),
                marked.empty() ? "" : ("   (" + marked + ")").c_str());
    std::fflush(stdout);
  };

  // What the table does when it opens, or when a track is chosen.
  try {
    game.MusicTrack = 100;
    if (track == 0)
      MusicRandom1Click(table);
    else
      MusicItemClick(table, track);
  } catch (const PlatformError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  // The table would have said so in a box and turned the music off.
  if (game.NoAudioOutput) {
    std::fprintf(stderr, "No audio output could be opened: nothing to play through.\n");
    return 1;
  }
  announce();

  // The table's once-a-second timer.
  int ended = 0;
  while (!interrupted) {
    for (int i = 0; i < 10 && !interrupted; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (interrupted) break;
    if (player.Mode() != PlayerMode::Stopped) continue;
    if (count > 0 && ++ended >= count) break;
    try {
      MusicTimerTick(table);
      announce();
    } catch (const PlatformError& e) {
      // As the game's error box would: say it and go on.
      std::fprintf(stderr, "%s\n", e.what());
    }
  }
  NoMusic1Click(table);
  return 0;
}
