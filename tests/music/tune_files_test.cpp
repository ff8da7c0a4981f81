#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "audio/standard_midi_file.h"
#include "built_tune.h"

namespace durorave {
namespace {

class GeneratedTune : public ::testing::TestWithParam<int> {};

// The parser checks the header, that each track chunk holds exactly its
// events and that each ends with an end of track.
TEST_P(GeneratedTune, IsAStandardMidiFileOfOneToThreeMinutes) {
  const MidiFile file = ParseStandardMidiFile(test::ReadBuiltTune(GetParam()));
  EXPECT_EQ(file.Format, 1);
  EXPECT_GT(file.Division, 0);
  const double seconds = DurationSeconds(file);
  EXPECT_GE(seconds, 60.0);
  EXPECT_LE(seconds, 180.0);
}

// A note-off ends every note of its key on its channel, as synthesizers do.
// Melody, chords and bass always play; a second melody, held chords and
// percussion where the arrangement wants them.
TEST_P(GeneratedTune, PlaysMelodyChordsAndBassWithEveryNoteReleased) {
  const MidiFile file = ParseStandardMidiFile(test::ReadBuiltTune(GetParam()));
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
  for (int channel : {0, 1, 2}) EXPECT_TRUE(channels.count(channel)) << "channel " << channel + 1;
  for (int channel : channels)
    EXPECT_TRUE(channel <= 4 || channel == 9) << "channel " << channel + 1 << " has no part";
  EXPECT_TRUE(sounding.empty()) << sounding.size() << " keys never released";
}

// A chord thinned under a low melody never strikes one of its notes twice
// at once: a unison on one channel only sounds louder.
TEST_P(GeneratedTune, NeverDoublesANoteInUnison) {
  const MidiFile file = ParseStandardMidiFile(test::ReadBuiltTune(GetParam()));
  for (const MidiTrack& track : file.Tracks) {
    std::map<std::pair<int, int>, uint32_t> struck;  // (channel, key): last note-on
    for (const MidiEvent& e : track.Events) {
      const int channel = e.Status & 0x0F;
      if ((e.Status & 0xF0) != 0x90 || e.Data[1] == 0 || channel == 9) continue;
      const auto [at, first] = struck.insert({{channel, e.Data[0]}, e.Tick});
      EXPECT_TRUE(first || e.Tick >= at->second + 40)
          << "channel " << channel + 1 << " strikes " << int(e.Data[0]) << " twice at " << e.Tick;
      at->second = e.Tick;
    }
  }
}

// Chords and held chords start below the melody note sounding with them.
TEST_P(GeneratedTune, VoicesChordsBelowTheMelody) {
  const MidiFile file = ParseStandardMidiFile(test::ReadBuiltTune(GetParam()));
  struct Sounding {
    uint32_t From, To;
    int Pitch;
  };
  std::vector<Sounding> melody;
  std::vector<std::pair<uint32_t, int>> chordNotes;  // (tick, pitch)
  for (const MidiTrack& track : file.Tracks) {
    std::map<int, uint32_t> started;
    for (const MidiEvent& e : track.Events) {
      const int kind = e.Status & 0xF0, channel = e.Status & 0x0F;
      const bool on = kind == 0x90 && e.Data[1] > 0, off = kind == 0x80 || (kind == 0x90 && !on);
      if (channel == 0 && on) started[e.Data[0]] = e.Tick;
      if (channel == 0 && off && started.count(e.Data[0]))
        melody.push_back({started[e.Data[0]], e.Tick, e.Data[0]});
      if ((channel == 1 || channel == 4) && on) chordNotes.push_back({e.Tick, e.Data[0]});
    }
  }
  ASSERT_FALSE(melody.empty());
  int crossings = 0;
  for (const auto& [tick, pitch] : chordNotes)
    for (const Sounding& m : melody)
      if (m.From <= tick && tick < m.To && pitch >= m.Pitch) ++crossings;
  EXPECT_EQ(crossings, 0) << "of " << chordNotes.size() << " chord notes";
}

INSTANTIATE_TEST_SUITE_P(Tunes, GeneratedTune, ::testing::Range(1, 11));

TEST(GeneratedTunes, AreTenDifferentTunes) {
  std::set<std::vector<uint8_t>> distinct;
  for (int track = 1; track <= 10; ++track) distinct.insert(test::ReadBuiltTune(track));
  EXPECT_EQ(distinct.size(), 10u);
}

}  // namespace
}  // namespace durorave
