#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

namespace durorave::tunes {

// How loud the instruments the tunes use sound in a sound font, measured
// note by note by durorave-measure-voices (tools/music/measure_voices.cpp)
// and kept as data beside it (voices_timgm6mb.txt, voices_fluidr3.txt). A
// note's loudness is 10 log10 of its K-weighted energy after ITU-R BS.1770,
// release and reverberation included, in LUFS-seconds: the loudness it would
// have spread over one second. Parts' loudness follows from the sum of their
// notes' energies.

// The grid the notes were measured on.
inline constexpr int kLowestPitch = 24;  // C1
inline constexpr int kPitchStep = 6;
inline constexpr int kPitchPoints = 15;  // up to C8
inline constexpr int kLengthPoints = 4;
inline constexpr double kLengths[kLengthPoints] = {0.15, 0.5, 1.5, 5.0};  // seconds held
inline constexpr int kReferenceVelocity = 100;
inline constexpr int kVelocityPoints = 6;
inline constexpr int kVelocities[kVelocityPoints] = {20, 40, 60, 80, 100, 127};
inline constexpr int kVolumePoints = 8;
inline constexpr int kVolumes[kVolumePoints] = {127, 112, 96, 80, 64, 48, 32, 16};
inline constexpr int kLowestDrum = 35;  // the General MIDI kit
inline constexpr int kHighestDrum = 81;
// Every channel sends this much to the reverberation and the chorus.
inline constexpr int kReverbSend = 48;
inline constexpr int kChorusSend = 16;

struct MeasuredInstrument {
  std::array<std::array<float, kLengthPoints>, kPitchPoints> Notes{};  // at the reference velocity
  std::array<float, kVelocityPoints> Velocity{};  // dB from the reference velocity
};

struct MeasuredFont {
  std::string Name;
  std::map<int, MeasuredInstrument> Instruments;  // by General MIDI program, from 0
  std::map<int, float> Drums;                     // each key of the kit at the reference velocity
  std::array<float, kVelocityPoints> DrumVelocity{};
  std::array<float, kVolumePoints> Volume{};  // dB, by channel volume
};

// The two fonts the tunes are balanced for: Debian's default,
// timgm6mb-soundfont, which they are mixed for; and fluid-soundfont-gm,
// which they must sound right with too.
struct MeasuredFonts {
  MeasuredFont TimGM6mb;
  MeasuredFont FluidR3;
};

// Reads and writes the data files. Reading throws std::runtime_error naming
// the file and line that is wrong.
MeasuredFont ReadMeasuredFont(const std::filesystem::path& path);
std::string MeasuredFontText(const MeasuredFont& font, const std::string& origin);
// voices_timgm6mb.txt and voices_fluidr3.txt in a folder.
MeasuredFonts ReadMeasuredFonts(const std::filesystem::path& folder);

// A note of a General MIDI program (0-based) at full channel volume. Throws
// std::out_of_range for a program or drum the font's data does not hold.
double NoteLoudness(const MeasuredFont& font, int program, int pitch, int velocity, double seconds);
double DrumLoudness(const MeasuredFont& font, int key, int velocity);
// The change in dB from full channel volume to `volume` (0..127).
double VolumeChange(const MeasuredFont& font, int volume);
// The channel volume closest to a change of `decibels` (at most 0).
int VolumeFor(const MeasuredFont& font, double decibels);

}  // namespace durorave::tunes
