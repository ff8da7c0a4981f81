// Renders the tunes of a folder and prints their loudness, section by section
// and channel by channel, each pass's low-register crowding and the final
// cadence:
//   durorave-tune-levels [--font FILE.sf2] [--rate HZ] [--gain G] DIR [01.MID ...]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "offline_render.h"
#include "tune_score.h"

namespace {

using namespace durorave::tunes;

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), {}};
}

void Report(const std::filesystem::path& path, const SynthSettings& settings) {
  const std::vector<uint8_t> midi = ReadFile(path);
  const std::vector<Marker> markers = Markers(midi);
  std::vector<int> starts;
  for (const Marker& m : markers) starts.push_back(m.Tick);
  if (starts.empty()) starts.push_back(0);
  const TuneLoudness l = MeasureTune(midi, starts, PlayingChannels(midi), settings);
  std::printf("%s  integrated %6.1f LUFS  peak %5.1f dBFS  %5.1f s\n", path.filename().c_str(),
              l.Integrated, 20 * std::log10(l.Peak), l.Seconds);
  double smallestMargin = 1e9, largestChange = 0, previous = NAN;
  for (size_t s = 0; s < l.Sections.size(); ++s) {
    const SectionLoudness& section = l.Sections[s];
    const std::string name = s < markers.size() ? markers[s].Text : "All";
    std::printf("  %-13s mix %6.1f |", name.c_str(), section.Mix);
    for (const auto& [channel, lufs] : section.Channels)
      std::printf(" %2d:%6.1f", channel + 1, lufs);
    const bool pass = name.rfind("Pass", 0) == 0;
    if (pass && section.Channels.count(0)) {
      double margin = 1e9;
      for (const auto& [channel, lufs] : section.Channels)
        if (channel != 0) margin = std::min(margin, section.Channels.at(0) - lufs);
      smallestMargin = std::min(smallestMargin, margin);
      std::printf("  | melody +%.1f", margin);
      if (!std::isnan(previous))
        largestChange = std::max(largestChange, std::fabs(section.Mix - previous));
      previous = section.Mix;
    }
    std::printf("\n");
  }
  const TuneScore score = ReadScore(midi);
  double crowding = 0;
  for (const ScoreSection& pass : score.Passes())
    crowding = std::max(crowding, LowCrowding(score, pass.From, pass.To));
  const FinalChord last = LastChord(score);
  std::printf(
      "  smallest melody margin %.1f LU, largest change between passes %.1f LU\n"
      "  low-register crowding at most %.0f %% of a pass, final cadence %s, %zu notes "
      "outside the last chord\n",
      smallestMargin, largestChange, 100 * crowding, last.Cadence.c_str(), last.Outside.size());
}

}  // namespace

int main(int argc, char** argv) {
  SynthSettings settings;
  int arg = 1;
  for (; arg + 1 < argc && std::strncmp(argv[arg], "--", 2) == 0; arg += 2) {
    if (!std::strcmp(argv[arg], "--font"))
      settings.SoundFont = argv[arg + 1];
    else if (!std::strcmp(argv[arg], "--rate"))
      settings.SampleRate = std::stod(argv[arg + 1]);
    else if (!std::strcmp(argv[arg], "--gain"))
      settings.Gain = std::stod(argv[arg + 1]);
    else
      break;
  }
  if (arg >= argc) {
    std::fprintf(stderr, "usage: %s [--font FILE.sf2] [--rate HZ] [--gain G] DIR [FILE ...]\n",
                 argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[arg++];
    std::vector<std::string> names;
    for (; arg < argc; ++arg) names.push_back(argv[arg]);
    if (names.empty())
      for (int n = 1; n <= 10; ++n)
        names.push_back((n < 10 ? "0" : "") + std::to_string(n) + ".MID");
    for (const std::string& name : names) Report(dir / name, settings);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "durorave-tune-levels: %s\n", error.what());
    return 1;
  }
  return 0;
}
