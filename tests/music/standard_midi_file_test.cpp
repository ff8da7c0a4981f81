#include "audio/standard_midi_file.h"

#include <gtest/gtest.h>

#include "midi_bytes.h"

namespace durorave {
namespace {

using test::Bytes;
using test::Chunk;
using test::Header;
using test::Join;
using test::kEndOfTrack;

TEST(StandardMidiFile, ReadsTracksEventsAndRunningStatus) {
  const Bytes track =
      Join({{0x00, 0x90, 60, 80, 0x60, 62, 80, 0x81, 0x00, 0x80, 60, 0}, kEndOfTrack});
  const MidiFile file = ParseStandardMidiFile(Join({Header(0, 1, 96), Chunk("MTrk", track)}));
  EXPECT_EQ(file.Format, 0);
  EXPECT_EQ(file.Division, 96);
  ASSERT_EQ(file.Tracks.size(), 1u);
  const auto& events = file.Tracks[0].Events;
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[1].Status, 0x90) << "running status";
  EXPECT_EQ(events[1].Data, (Bytes{62, 80}));
  EXPECT_EQ(events[1].Tick, 0x60u);
  EXPECT_EQ(events[2].Tick, 0x60u + 0x80u);
  EXPECT_EQ(events[3].MetaType, 0x2F);
}

TEST(StandardMidiFile, SkipsChunksOfUnknownKinds) {
  const MidiFile file = ParseStandardMidiFile(
      Join({Header(1, 1, 96), Chunk("XFIH", {1, 2, 3}), Chunk("MTrk", kEndOfTrack)}));
  EXPECT_EQ(file.Tracks.size(), 1u);
}

struct DurationCase {
  const char* name;
  Bytes file;
  double seconds;
};

class Duration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(Duration, FollowsTheTempoMap) {
  EXPECT_DOUBLE_EQ(DurationSeconds(ParseStandardMidiFile(GetParam().file)), GetParam().seconds);
}

// Half a second a beat for one beat, then a second a beat for one more.
const Bytes kTempoChange = Join({{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20},
                                 test::Delta(480),
                                 {0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40},
                                 test::Delta(480),
                                 {0xFF, 0x2F, 0x00}});

INSTANTIATE_TEST_SUITE_P(
    Files, Duration,
    ::testing::Values(
        DurationCase{"DefaultTempo", test::OneNoteTune(2), 1.0},
        DurationCase{"SlowTempo", test::OneNoteTune(3, 1000000), 3.0},
        DurationCase{"TempoChange", Join({Header(0, 1, 480), Chunk("MTrk", kTempoChange)}), 1.5},
        // 25 frames a second, 40 ticks a frame.
        DurationCase{
            "Smpte",
            Join({Header(0, 1, 0xE728), Chunk("MTrk", Join({test::Delta(2000), {0xFF, 0x2F, 0}}))}),
            2.0}),
    [](const auto& info) { return info.param.name; });

struct BrokenCase {
  const char* name;
  Bytes file;
  const char* problem;
};

class BrokenFile : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFile, IsRefusedWithTheProblem) {
  try {
    ParseStandardMidiFile(GetParam().file);
    FAIL() << "accepted";
  } catch (const MidiFormatError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().problem), std::string::npos)
        << error.what();
  }
}

const Bytes kHeader = Header(1, 1, 480);

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFile,
    ::testing::Values(
        BrokenCase{"Empty", {}, "ends too early"},
        BrokenCase{"NotMidi", Chunk("RIFF", {0, 0, 0, 0, 0, 0}), "no MThd header"},
        BrokenCase{"ShortHeader", Chunk("MThd", {0, 0, 0, 1}), "shorter than six"},
        BrokenCase{"MissingTrack", Join({Header(1, 2, 480), Chunk("MTrk", kEndOfTrack)}),
                   "fewer tracks"},
        BrokenCase{
            "ChunkTooLong",
            Join({kHeader, test::BigEndian32(0x4D54726B), test::BigEndian32(99), kEndOfTrack}),
            "longer than the file"},
        BrokenCase{
            "ChunkTooShort",
            Join({kHeader, test::BigEndian32(0x4D54726B), test::BigEndian32(3), kEndOfTrack}),
            "track 1: ends too early"},
        BrokenCase{"NoEndOfTrack", Join({kHeader, Chunk("MTrk", {0x00, 0x90, 60, 80})}),
                   "no end of track"},
        BrokenCase{"EventAfterEnd",
                   Join({kHeader, Chunk("MTrk", Join({kEndOfTrack, {0x00, 0x90, 60, 80}}))}),
                   "after the end of track"},
        BrokenCase{"NoStatus", Join({kHeader, Chunk("MTrk", Join({{0x00, 60, 80}, kEndOfTrack}))}),
                   "without a status"},
        BrokenCase{
            "LongQuantity",
            Join({kHeader, Chunk("MTrk", Join({{0x81, 0x81, 0x81, 0x81, 0x01}, kEndOfTrack}))}),
            "longer than four bytes"},
        BrokenCase{"FormatZeroWithTwoTracks", Header(0, 2, 480), "format 0 with more than one"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace durorave
