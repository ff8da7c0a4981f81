// Loaded with LD_PRELOAD by tests/desktop/measure_table_open.py: notes the
// moment (CLOCK_MONOTONIC) of every start of FluidSynth's file player in the
// file $DURORAVE_NOTE_MARKS, then starts it, so that the measurement sees when
// the music's first note is scheduled. The game itself carries no timing code.
#include <dlfcn.h>
#include <fluidsynth.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

extern "C" int fluid_player_play(fluid_player_t* player) {
  using Play = int (*)(fluid_player_t*);
  // FluidSynth came with the game's music module, loaded privately: found
  // by its name, not in the program's global scope.
  static const auto real = reinterpret_cast<Play>(
      dlsym(dlopen("libfluidsynth.so.3", RTLD_LAZY | RTLD_NOLOAD), "fluid_player_play"));
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (const char* path = std::getenv("DURORAVE_NOTE_MARKS")) {
    if (std::FILE* marks = std::fopen(path, "a")) {
      std::fprintf(marks, "%lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
      std::fclose(marks);
    }
  }
  return real(player);
}
