#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "audio/standard_midi_file.h"
#include "platform/game_files.h"

namespace durorave {
namespace {

std::vector<uint8_t> ReadTune(int track) {
  const std::filesystem::path path =
      std::filesystem::path(DURORAVE_MUSIC_DIR) / MusicFileName(track);
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), {}};
}

class GeneratedTune : public ::testing::TestWithParam<int> {};

// The parser checks the header, that each track chunk holds exactly its
// events and that each ends with an end of track.
TEST_P(GeneratedTune, IsAStandardMidiFileOfOneToThreeMinutes) {
  const MidiFile file = ParseStandardMidiFile(ReadTune(GetParam()));
  EXPECT_EQ(file.Format, 1);
  EXPECT_GT(file.Division, 0);
  const double seconds = DurationSeconds(file);
  EXPECT_GE(seconds, 60.0);
  EXPECT_LE(seconds, 180.0);
}

// A note-off ends every note of its key on its channel, as synthesizers do.
TEST_P(GeneratedTune, PlaysMelodyHarmonyBassAndDrumsWithEveryNoteReleased) {
  const MidiFile file = ParseStandardMidiFile(ReadTune(GetParam()));
  std::set<int> channels;
  std::set<std::pair<int, int>> sounding;  // (channel, key)
  for (const MidiTrack& track : file.Tracks) {
    for (const MidiEvent& e : track.Events) {
      const int kind = e.Status & 0xF0;
      const int channel = e.Status & 0x0F;
      if (kind != 0x80 && kind != 0x90) continue;
      if (kind == 0x80 || e.Data[1] == 0) {
        EXPECT_EQ(sounding.erase({channel, e.Data[0]}), 1u) << "a key released that was not struck";
        continue;
      }
      sounding.insert({channel, e.Data[0]});
      channels.insert(channel);
      if (channel == 9) {
        EXPECT_GE(e.Data[0], 35) << "not a General MIDI drum";
        EXPECT_LE(e.Data[0], 81) << "not a General MIDI drum";
      }
    }
  }
  for (int channel : {0, 1, 2, 9})
    EXPECT_TRUE(channels.count(channel)) << "channel " << channel + 1;
  EXPECT_TRUE(sounding.empty()) << sounding.size() << " keys never released";
}

INSTANTIATE_TEST_SUITE_P(Tunes, GeneratedTune, ::testing::Range(1, 11));

TEST(GeneratedTunes, AreTenDifferentTunes) {
  std::set<std::vector<uint8_t>> distinct;
  for (int track = 1; track <= 10; ++track) distinct.insert(ReadTune(track));
  EXPECT_EQ(distinct.size(), 10u);
}

}  // namespace
}  // namespace durorave
