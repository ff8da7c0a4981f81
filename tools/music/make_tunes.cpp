// Writes the game's ten tunes into a folder, balanced with the measured
// voices of the two sound fonts (voices_*.txt in VOICES_DIR, by default
// tools/music of the source tree):
//   durorave-make-tunes [--voices VOICES_DIR] OUTPUT_DIR
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "arranger.h"
#include "tune_book.h"

int main(int argc, char** argv) {
  std::filesystem::path voices = DURORAVE_VOICE_DATA_DIR;
  int arg = 1;
  if (argc == 4 && std::string(argv[1]) == "--voices") {
    voices = argv[2];
    arg = 3;
  }
  if (arg + 1 != argc) {
    std::fprintf(stderr, "usage: %s [--voices VOICES_DIR] OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  try {
    const durorave::tunes::MeasuredFonts fonts = durorave::tunes::ReadMeasuredFonts(voices);
    const std::filesystem::path dir = argv[arg];
    std::filesystem::create_directories(dir);
    uint32_t seed = 1;
    for (const durorave::tunes::Tune& tune : durorave::tunes::TuneBook()) {
      const durorave::tunes::ArrangedTune arranged = durorave::tunes::Arrange(tune, seed++, fonts);
      // Background music for a card table: long enough not to repeat often,
      // short enough that random play moves on.
      if (arranged.Seconds < 60 || arranged.Seconds > 180) {
        std::fprintf(stderr, "%s lasts %.1f s, outside 60 .. 180 s\n", tune.FileName.c_str(),
                     arranged.Seconds);
        return 1;
      }
      std::ofstream out(dir / tune.FileName, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(arranged.File.data()),
                std::streamsize(arranged.File.size()));
      if (!out) {
        std::fprintf(stderr, "cannot write %s\n", (dir / tune.FileName).c_str());
        return 1;
      }
      std::printf("%s  %3d:%02d  %s\n", tune.FileName.c_str(), int(arranged.Seconds) / 60,
                  int(arranged.Seconds) % 60, tune.Title.c_str());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_tunes: %s\n", error.what());
    return 1;
  }
  return 0;
}
