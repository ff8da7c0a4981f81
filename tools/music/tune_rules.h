#pragma once

#include <map>
#include <string>
#include <vector>

#include "tune_score.h"

// The rules of harmony and of the edges the arranger keeps, judged from a
// tune's notes as read back from its file. Each returns the places that
// break it, named by section, bar and beat (counted from 1).
namespace durorave::tunes {

struct RuleBreak {
  std::string Section;
  int Bar = 0;
  double Beat = 0;
  std::string What;
};

std::string Describe(const RuleBreak& place);

// Melody notes of three quarters of a beat or more against which an
// accompaniment note (the chords, the bass or the held chords) sounds a
// minor second, major seventh or minor ninth, or their octaves, for a
// quarter of a beat or more. A prepared
// suspension is no fault: the melody held its note a beat before the rub
// began, or the note sounded in the accompaniment in the beat before the
// melody took it and the rubbing note did not; and it resolves down a step.
std::vector<RuleBreak> HeldRubs(const TuneScore& score);

// Fifths or octaves (and unisons) between the melody and the bass on two
// strong beats in a row, both parts moving: the first beat of a bar, and the
// third of a bar of four.
std::vector<RuleBreak> ParallelsWithBass(const TuneScore& score);

// Notes outside the last chord that sound for more than half a beat after
// the bass strikes the last chord's root: the last chord ends the tune alone.
std::vector<RuleBreak> NotesAfterTheLastChord(const TuneScore& score);

// The parts (MIDI channels from 0) that come within `margin` LU of the
// melody, channel 0, in a stretch measured channel by channel; none where
// the melody is silent.
std::vector<int> PartsNearTheMelody(const std::map<int, double>& channels, double margin);

}  // namespace durorave::tunes
