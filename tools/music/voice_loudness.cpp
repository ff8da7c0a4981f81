/*
 * Estimates the loudness in decibels of notes and drums from a sound font's measured tables, and
 * reads and writes those tables as text. `NoteLoudness` interpolates the measured level between
 * pitches and lengths in energy, then adds a velocity offset in decibels. `DrumLoudness` adds the
 * drum velocity offset to one measured level. `VolumeChange` and `VolumeFor` map between a channel
 * volume and the level change it gives. `ReadMeasuredFont` and `MeasuredFontText` read and write
 * the same line format, with figures rounded to one decimal.
 */
#include "voice_loudness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace durorave::tunes {

namespace {

// Decibels to energy and back: -20 gives 0.01. The 1e-30 floor keeps the log finite, so zero
// energy gives -300.
double Energy(double loudness) { return std::pow(10.0, loudness / 10); }
double Loudness(double energy) { return 10 * std::log10(std::max(energy, 1e-30)); }

// Linear interpolation in a table of points; clamped at its ends.
double Between(const double* xs, const float* ys, int n, double x) {
  // `xs` must ascend; an `x` outside the table takes the end value.
  if (x <= xs[0]) return ys[0];
  for (int i = 1; i < n; ++i)
    if (x <= xs[i]) return ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
  return ys[n - 1];
}

double VelocityChange(const float* table, int velocity) {
  double xs[kVelocityPoints];
  for (int i = 0; i < kVelocityPoints; ++i) xs[i] = kVelocities[i];
  // The velocity is clamped to 1–127, then interpolated over `kVelocities`.
  return Between(xs, table, kVelocityPoints, std::clamp(velocity, 1, 127));
}

// A held note's energy grows with its length; a plucked one's levels off.
double LengthEnergy(const float* byLength, double seconds) {
  double energy[kLengthPoints];
  for (int i = 0; i < kLengthPoints; ++i) energy[i] = Energy(byLength[i]);
  // Below the first measured length, energy scales with length but never below half.
  if (seconds <= kLengths[0]) return energy[0] * std::max(0.5, seconds / kLengths[0]);
  // Interpolates energies, not decibels, between measured lengths.
  for (int i = 1; i < kLengthPoints; ++i)
    if (seconds <= kLengths[i])
      return energy[i - 1] + (energy[i] - energy[i - 1]) * (seconds - kLengths[i - 1]) /
                                 (kLengths[i] - kLengths[i - 1]);
  const int last = kLengthPoints - 1;
  // Past the last length it extends the last segment's slope, floored at 0, so the level never
  // falls.
  const double slope =
      std::max(0.0, (energy[last] - energy[last - 1]) / (kLengths[last] - kLengths[last - 1]));
  return energy[last] + slope * (seconds - kLengths[last]);
}

}  // namespace

double NoteLoudness(const MeasuredFont& font, int program, int pitch, int velocity,
                    double seconds) {
  const auto it = font.Instruments.find(program);
  if (it == font.Instruments.end())
    throw std::out_of_range(font.Name + " has no measurement of program " +
                            std::to_string(program) + ": run durorave-measure-voices");
  const MeasuredInstrument& m = it->second;
  // The pitch's place on the measured grid, clamped to [0, `kPitchPoints`-1].
  const double position =
      std::clamp(double(pitch - kLowestPitch) / kPitchStep, 0.0, kPitchPoints - 1.0);
  // Capped so that `below`+1 exists; at the top, `part` is 1.
  const int below = std::min(int(position), kPitchPoints - 2);
  const double part = position - below;
  // Blends the two neighbouring pitches by energy, then adds the velocity offset in decibels.
  const double energy = LengthEnergy(m.Notes[size_t(below)].data(), seconds) * (1 - part) +
                        LengthEnergy(m.Notes[size_t(below) + 1].data(), seconds) * part;
  return Loudness(energy) + VelocityChange(m.Velocity.data(), velocity);
}

double DrumLoudness(const MeasuredFont& font, int key, int velocity) {
  const auto it = font.Drums.find(key);
  if (it == font.Drums.end())
    throw std::out_of_range(font.Name + " has no measurement of drum " + std::to_string(key) +
                            ": run durorave-measure-voices");
  return it->second + VelocityChange(font.DrumVelocity.data(), velocity);
}

double VolumeChange(const MeasuredFont& font, int volume) {
  double xs[kVolumePoints];
  float ys[kVolumePoints];
  // Read from the end so that `xs` ascends, as `Between` needs; `kVolumes` descends, as the check
  // below shows.
  for (int i = 0; i < kVolumePoints; ++i) {
    xs[i] = kVolumes[kVolumePoints - 1 - i];
    ys[i] = font.Volume[kVolumePoints - 1 - i];
  }
  if (volume < kVolumes[kVolumePoints - 1])
    return ys[0] + 40 * std::log10(std::max(volume, 1) / double(kVolumes[kVolumePoints - 1]));
  return Between(xs, ys, kVolumePoints, volume);
}

int VolumeFor(const MeasuredFont& font, double decibels) {
  // Tries every volume from 127 down; only a strictly closer one wins, so ties keep the higher
  // volume.
  int best = 127;
  for (int volume = 127; volume >= 1; --volume)
    if (std::fabs(VolumeChange(font, volume) - decibels) <
        std::fabs(VolumeChange(font, best) - decibels))
      best = volume;
  return best;
}

// One line each: "font NAME", "volume" and its 8 figures, "drum-velocity"
// and 6, "drum KEY" and 1, "program P velocity" and 6, "program P notes" and
// the 15 pitches' 4 lengths. Lines starting with # are comments.
MeasuredFont ReadMeasuredFont(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  MeasuredFont font;
  std::string line;
  int number = 0;
  // Reads `count` figures; `last` false allows more figures on the line, for the notes row.
  auto read = [&](std::istringstream& words, float* into, size_t count, bool last = true) {
    for (size_t i = 0; i < count; ++i)
      if (!(words >> into[i]))
        throw std::runtime_error(path.string() + ":" + std::to_string(number) +
                                 ": too few figures");
    std::string more;
    if (last && words >> more)
      throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": too many figures");
  };
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    std::string word;
    // Blank lines and lines starting with # are skipped.
    if (!(words >> word) || word[0] == '#') continue;
    if (word == "font") {
      // The name is the first word only.
      words >> font.Name;
    } else if (word == "volume") {
      read(words, font.Volume.data(), font.Volume.size());
    } else if (word == "drum-velocity") {
      read(words, font.DrumVelocity.data(), font.DrumVelocity.size());
    } else if (int key; word == "drum" && words >> key) {
      // `operator[]` creates the drum entry.
      read(words, &font.Drums[key], 1);
    } else if (int program; word == "program" && words >> program && words >> word) {
      MeasuredInstrument& m = font.Instruments[program];
      if (word == "velocity")
        read(words, m.Velocity.data(), m.Velocity.size());
      else if (word == "notes")
        for (int p = 0; p < kPitchPoints; ++p)
          read(words, m.Notes[size_t(p)].data(), kLengthPoints, p + 1 == kPitchPoints);
      else
        throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": " + word + "?");
    } else {
      throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": " + word + "?");
    }
  }
  // Only the font line is required; missing tables keep their default values.
  if (font.Name.empty()) throw std::runtime_error(path.string() + ": no font line");
  return font;
}

std::string MeasuredFontText(const MeasuredFont& font, const std::string& origin) {
  std::ostringstream out;
  auto figures = [&](const float* values, size_t count, bool last = true) {
    for (size_t i = 0; i < count; ++i) {
      char text[16];
      // Each figure has a leading space and one decimal.
      std::snprintf(text, sizeof text, " %.1f", double(values[i]));
      out << text;
    }
    if (last) out << '\n';
  };
  // The # header line is skipped when read back.
  out << "# Written by durorave-measure-voices from " << origin << "; see voice_loudness.h.\n"
      << "font " << font.Name << "\nvolume";
  figures(font.Volume.data(), font.Volume.size());
  out << "drum-velocity";
  figures(font.DrumVelocity.data(), font.DrumVelocity.size());
  for (const auto& [key, loudness] : font.Drums) {
    out << "drum " << key;
    figures(&loudness, 1);
  }
  for (const auto& [program, m] : font.Instruments) {
    out << "program " << program << " velocity";
    figures(m.Velocity.data(), m.Velocity.size());
    out << "program " << program << " notes";
    for (int p = 0; p < kPitchPoints; ++p)
      figures(m.Notes[size_t(p)].data(), kLengthPoints, p + 1 == kPitchPoints);
  }
  return out.str();
}

MeasuredFonts ReadMeasuredFonts(const std::filesystem::path& folder) {
  // Two fixed file names in the folder; either file being unreadable throws.
  return {ReadMeasuredFont(folder / "voices_timgm6mb.txt"),
          ReadMeasuredFont(folder / "voices_fluidr3.txt")};
}

}  // namespace durorave::tunes
