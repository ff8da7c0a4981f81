#include "voice_loudness.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace durorave::tunes {

namespace {

double Energy(double loudness) { return std::pow(10.0, loudness / 10); }
double Loudness(double energy) { return 10 * std::log10(std::max(energy, 1e-30)); }

// Linear interpolation in a table of points; clamped at its ends.
double Between(const double* xs, const float* ys, int n, double x) {
  if (x <= xs[0]) return ys[0];
  for (int i = 1; i < n; ++i)
    if (x <= xs[i]) return ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
  return ys[n - 1];
}

double VelocityChange(const float* table, int velocity) {
  double xs[kVelocityPoints];
  for (int i = 0; i < kVelocityPoints; ++i) xs[i] = kVelocities[i];
  return Between(xs, table, kVelocityPoints, std::clamp(velocity, 1, 127));
}

// A held note's energy grows with its length; a plucked one's levels off.
double LengthEnergy(const float* byLength, double seconds) {
  double energy[kLengthPoints];
  for (int i = 0; i < kLengthPoints; ++i) energy[i] = Energy(byLength[i]);
  if (seconds <= kLengths[0]) return energy[0] * std::max(0.5, seconds / kLengths[0]);
  for (int i = 1; i < kLengthPoints; ++i)
    if (seconds <= kLengths[i])
      return energy[i - 1] + (energy[i] - energy[i - 1]) * (seconds - kLengths[i - 1]) /
                                 (kLengths[i] - kLengths[i - 1]);
  const int last = kLengthPoints - 1;
  const double slope =
      std::max(0.0, (energy[last] - energy[last - 1]) / (kLengths[last] - kLengths[last - 1]));
  return energy[last] + slope * (seconds - kLengths[last]);
}

}  // namespace

double NoteLoudness(const MeasuredFont& font, int program, int pitch, int velocity,
                    double seconds) {
  if (program < 0 || program > 127) throw std::out_of_range("not a General MIDI program");
  const MeasuredInstrument& m = font.Instruments[program];
  const double position =
      std::clamp(double(pitch - kLowestPitch) / kPitchStep, 0.0, kPitchPoints - 1.0);
  const int below = std::min(int(position), kPitchPoints - 2);
  const double part = position - below;
  const double energy = LengthEnergy(m.Notes[below], seconds) * (1 - part) +
                        LengthEnergy(m.Notes[below + 1], seconds) * part;
  return Loudness(energy) + VelocityChange(m.Velocity, velocity);
}

double DrumLoudness(const MeasuredFont& font, int key, int velocity) {
  if (key < kLowestDrum || key > kHighestDrum) throw std::out_of_range("not a General MIDI drum");
  return font.Drums[key] + VelocityChange(font.DrumVelocity, velocity);
}

double VolumeChange(const MeasuredFont& font, int volume) {
  double xs[kVolumePoints];
  float ys[kVolumePoints];
  for (int i = 0; i < kVolumePoints; ++i) {
    xs[i] = kVolumes[kVolumePoints - 1 - i];
    ys[i] = font.Volume[kVolumePoints - 1 - i];
  }
  if (volume < kVolumes[kVolumePoints - 1])
    return ys[0] + 40 * std::log10(std::max(volume, 1) / double(kVolumes[kVolumePoints - 1]));
  return Between(xs, ys, kVolumePoints, volume);
}

int VolumeFor(const MeasuredFont& font, double decibels) {
  int best = 127;
  for (int volume = 127; volume >= 1; --volume)
    if (std::fabs(VolumeChange(font, volume) - decibels) <
        std::fabs(VolumeChange(font, best) - decibels))
      best = volume;
  return best;
}

}  // namespace durorave::tunes
