#pragma once

#include <string>
#include <vector>

#include "audio/standard_midi_file.h"

namespace durorave {

// A music file as the player takes it: its bytes, and what they hold.
struct TuneFile {
  std::vector<unsigned char> Bytes;
  MidiFile Midi;
};

// Reads and parses the standard MIDI file at `path`, without any synthesizer,
// so that a missing or broken tune is known the moment it is opened. Throws
// PlatformError with the text the error box shows.
TuneFile ReadTuneFile(const std::string& path);

}  // namespace durorave
