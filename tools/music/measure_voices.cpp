// Measures how loud the General MIDI instruments and drums the tunes use
// sound in a sound font, note by note, and writes the data the arranger
// balances its parts with, as the font called NAME:
//   durorave-measure-voices [--font FILE.sf2] NAME OUTPUT.txt
// Each figure is the loudness after ITU-R BS.1770 of one note, with its
// release and reverberation, as if its sound were spread over one second:
// 10 log10 of the K-weighted energy in LUFS-seconds. Notes sound on a
// channel at full volume and expression, centred, with the arranger's
// reverberation and chorus.
#include <fluidsynth.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "arranger.h"
#include "offline_render.h"
#include "tune_book.h"
#include "voice_loudness.h"

namespace {

using namespace durorave::tunes;

constexpr double kTailSeconds = 3.0;  // release and reverberation after the note

class NoteMeter {
 public:
  explicit NoteMeter(const SynthSettings& settings) : synth_(settings) {
    for (int channel : {0, 9}) {
      fluid_synth_cc(synth_.Synth(), channel, 7, 127);
      fluid_synth_cc(synth_.Synth(), channel, 11, 127);
      fluid_synth_cc(synth_.Synth(), channel, 10, 64);
      fluid_synth_cc(synth_.Synth(), channel, 91, kReverbSend);
      fluid_synth_cc(synth_.Synth(), channel, 93, kChorusSend);
    }
  }

  void Program(int program) { fluid_synth_program_change(synth_.Synth(), 0, program); }
  void Controller(int controller, int value) {
    fluid_synth_cc(synth_.Synth(), 0, controller, value);
  }

  // One note's loudness over a second; -99 for silence. The sound is cut
  // into 400 ms blocks whose momentary loudness adds up to its energy.
  double Note(int channel, int pitch, int velocity, double seconds) {
    const int block = int(0.4 * synth_.SampleRate() + 0.5);
    const int held = int(seconds * synth_.SampleRate() + 0.5);
    const int blocks = (held + int(kTailSeconds * synth_.SampleRate())) / block + 1;
    LoudnessMeter meter(synth_.SampleRate());
    fluid_synth_noteon(synth_.Synth(), channel, pitch, velocity);
    double energy = 0;
    int done = 0;
    for (int b = 0; b < blocks; ++b) {
      for (int end = (b + 1) * block; done < end;) {
        const int frames = std::min(end - done, done < held ? held - done : end - done);
        block_.clear();
        synth_.Render(frames, block_);
        meter.Add(block_.data(), size_t(frames));
        done += frames;
        if (done == held) fluid_synth_noteoff(synth_.Synth(), channel, pitch);
      }
      const double momentary = meter.Momentary();
      if (std::isfinite(momentary)) energy += std::pow(10.0, momentary / 10) * 0.4;
    }
    return energy > 0 ? std::max(-99.0, 10 * std::log10(energy)) : -99.0;
  }

 private:
  OfflineSynth synth_;
  std::vector<float> block_;
};

}  // namespace

int main(int argc, char** argv) {
  // The rate the level tests render at.
  SynthSettings settings;
  int arg = 1;
  if (arg + 1 < argc && !std::strcmp(argv[arg], "--font")) {
    settings.SoundFont = argv[arg + 1];
    arg += 2;
  }
  if (arg + 2 != argc) {
    std::fprintf(stderr, "usage: %s [--font FILE.sf2] NAME OUTPUT.txt\n", argv[0]);
    return 2;
  }
  try {
    NoteMeter meter(settings);
    MeasuredFont font;
    font.Name = argv[arg++];
    const std::vector<Tune> tunes = TuneBook();
    for (int program : ProgramsOf(tunes)) {
      std::fprintf(stderr, "\rprogram %3d", program);
      meter.Program(program);
      MeasuredInstrument& m = font.Instruments[program];
      for (int p = 0; p < kPitchPoints; ++p)
        for (int d = 0; d < kLengthPoints; ++d)
          m.Notes[size_t(p)][size_t(d)] =
              float(meter.Note(0, kLowestPitch + p * kPitchStep, kReferenceVelocity, kLengths[d]));
      const int pitch = program >= 32 && program < 40 ? 40 : 64;  // basses play lower
      const double reference = meter.Note(0, pitch, kReferenceVelocity, 0.5);
      for (int v = 0; v < kVelocityPoints; ++v)
        m.Velocity[size_t(v)] = float(meter.Note(0, pitch, kVelocities[v], 0.5) - reference);
    }
    for (int key : DrumKeysOf(tunes))
      font.Drums[key] = float(meter.Note(9, key, kReferenceVelocity, 0.1));
    // The kit's response to velocity, from a kick, a woodblock and a shaker.
    for (int v = 0; v < kVelocityPoints; ++v) {
      double sum = 0;
      for (int key : {36, 76, 70})
        sum +=
            meter.Note(9, key, kVelocities[v], 0.1) - meter.Note(9, key, kReferenceVelocity, 0.1);
      font.DrumVelocity[size_t(v)] = float(sum / 3);
    }
    // Full expression, the channel volume from 127 down.
    meter.Program(48);
    const double full = meter.Note(0, 60, kReferenceVelocity, 1.0);
    for (int v = 0; v < kVolumePoints; ++v) {
      meter.Controller(7, kVolumes[v]);
      font.Volume[size_t(v)] = float(meter.Note(0, 60, kReferenceVelocity, 1.0) - full);
    }
    meter.Controller(7, 127);
    std::ofstream file(argv[arg], std::ios::trunc);
    file << MeasuredFontText(font,
                             std::filesystem::canonical(settings.SoundFont).filename().string());
    if (!file) throw std::runtime_error(std::string("cannot write ") + argv[arg]);
    std::fprintf(stderr, "\n");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "durorave-measure-voices: %s\n", error.what());
    return 1;
  }
  return 0;
}
