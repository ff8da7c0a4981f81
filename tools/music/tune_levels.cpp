// Renders the tunes of a folder and prints their loudness, section by section
// and channel by channel, each pass's low-register crowding, the final
// cadence and the places that break the arranger's rules; with --window, the
// melody's margin in each stretch of that many seconds too:
//   durorave-tune-levels [--font FILE.sf2] [--rate HZ] [--gain G] [--window S] DIR [01.MID ...]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "offline_render.h"
#include "tune_rules.h"
#include "tune_score.h"

namespace {

using namespace durorave::tunes;

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), {}};
}

// The melody's margin over the loudest other part, or NaN where it is silent.
double MelodyMargin(const SectionLoudness& section) {
  if (!section.Channels.count(0) || !std::isfinite(section.Channels.at(0))) return NAN;
  double margin = 1e9;
  for (const auto& [channel, lufs] : section.Channels)
    if (channel != 0 && std::isfinite(lufs))
      margin = std::min(margin, section.Channels.at(0) - lufs);
  return margin;
}

// Each stretch of `seconds` from the start, section by section as above.
void ReportWindows(const std::vector<uint8_t>& midi, const TuneScore& score, double seconds,
                   const SynthSettings& settings) {
  std::vector<int> starts;
  for (uint32_t tick = 0; tick < score.End; ++tick)
    if (score.Seconds(tick) >= seconds * double(starts.size())) starts.push_back(int(tick));
  const TuneLoudness l = MeasureTune(midi, starts, PlayingChannels(midi), settings);
  for (size_t w = 0; w < l.Sections.size(); ++w) {
    const double margin = MelodyMargin(l.Sections[w]);
    std::printf("  %3.0f s  mix %6.1f | melody ", seconds * double(w), l.Sections[w].Mix);
    if (std::isnan(margin))
      std::printf("silent\n");
    else
      std::printf("%+.1f LU over every other part\n", margin);
  }
}

void Report(const std::filesystem::path& path, const SynthSettings& settings, double window) {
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
  // How it is played: the spread of the melody's and the chords' touch in
  // each pass, and each part's median distance from the sixteenths' grid.
  double melodySpread = 1e9, chordSpread = 1e9;
  std::map<int, std::vector<double>> offsets;
  size_t notes = 0, offGrid = 0;
  for (const ScoreSection& pass : score.Passes()) {
    std::map<int, std::vector<int>> touch;
    for (const ScoreNote& n : score.Notes) {
      if (n.On < pass.From || n.On >= pass.To) continue;
      touch[n.Channel].push_back(n.Velocity);
      const int grid = score.Division / 4;
      const long nearest = std::lround(double(n.On) / grid) * grid;
      offsets[n.Channel].push_back((long(n.On) - nearest) * 60000.0 /
                                   (score.Bpm(n.On) * score.Division));
      ++notes;
      offGrid += n.On % 30 != 0;
    }
    auto spread = [&](int channel) {
      const std::vector<int>& v = touch[channel];
      double mean = 0, square = 0;
      for (int x : v) mean += x / double(v.size());
      for (int x : v) square += (x - mean) * (x - mean) / double(v.size());
      return v.empty() ? 0.0 : std::sqrt(square);
    };
    melodySpread = std::min(melodySpread, spread(0));
    chordSpread = std::min(chordSpread, spread(1));
  }
  auto median = [&](int channel) -> double {
    std::vector<double> v = offsets[channel];
    if (v.empty()) return NAN;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  std::printf(
      "  touch: velocity spread (sd) at least %.1f in the melody, %.1f in the chords; "
      "timing: median %+.0f ms melody, %+.0f chords, %+.0f bass; %.0f %% of notes off "
      "the 30-tick grid\n",
      melodySpread, chordSpread, median(0), median(1), median(2),
      100.0 * double(offGrid) / double(std::max<size_t>(notes, 1)));
  double crowding = 0;
  for (const ScoreSection& pass : score.Passes())
    crowding = std::max(crowding, LowCrowding(score, pass.From, pass.To));
  const FinalChord last = LastChord(score);
  std::printf(
      "  smallest melody margin %.1f LU, largest change between passes %.1f LU\n"
      "  low-register crowding at most %.0f %% of a pass, final cadence %s, %zu notes "
      "outside the last chord\n",
      smallestMargin, largestChange, 100 * crowding, last.Cadence.c_str(), last.Outside.size());
  // The introduction's and the ending's margins, where the melody plays.
  for (size_t s = 0; s < l.Sections.size() && s < markers.size(); ++s) {
    if (markers[s].Text.rfind("Pass", 0) == 0) continue;
    const double margin = MelodyMargin(l.Sections[s]);
    if (!std::isnan(margin))
      std::printf("  %s: melody +%.1f LU over every other part\n", markers[s].Text.c_str(), margin);
  }
  std::printf(
      "  held rubs %zu, fifths or octaves with the bass %zu, notes after the last chord %zu\n",
      HeldRubs(score).size(), ParallelsWithBass(score).size(),
      NotesAfterTheLastChord(score).size());
  if (window > 0) ReportWindows(midi, score, window, settings);
}

}  // namespace

int main(int argc, char** argv) {
  SynthSettings settings;
  double window = 0;
  int arg = 1;
  for (; arg + 1 < argc && std::strncmp(argv[arg], "--", 2) == 0; arg += 2) {
    if (!std::strcmp(argv[arg], "--font"))
      settings.SoundFont = argv[arg + 1];
    else if (!std::strcmp(argv[arg], "--rate"))
      settings.SampleRate = std::stod(argv[arg + 1]);
    else if (!std::strcmp(argv[arg], "--gain"))
      settings.Gain = std::stod(argv[arg + 1]);
    else if (!std::strcmp(argv[arg], "--window"))
      window = std::stod(argv[arg + 1]);
    else
      break;
  }
  if (arg >= argc) {
    std::fprintf(stderr,
                 "usage: %s [--font FILE.sf2] [--rate HZ] [--gain G] [--window S] DIR [FILE ...]\n",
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
    for (const std::string& name : names) Report(dir / name, settings, window);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "durorave-tune-levels: %s\n", error.what());
    return 1;
  }
  return 0;
}
