#include "arranger.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "midi_writer.h"
#include "numbered_notation.h"

namespace durorave::tunes {

namespace {

constexpr int kBeat = kTicksPerBeat;
constexpr int kEighth = kBeat / 2;

enum Channel {
  kLeadChannel = 0,
  kChordChannel = 1,
  kBassChannel = 2,
  kDoubleChannel = 3,
  kDrumChannel = 9
};

int PitchClass(int value) { return ((value % 12) + 12) % 12; }

// The chords of a major key, as pitch classes above the tonic.
struct Chord {
  int Root;
  int Third;  // 4 major, 3 minor
  std::array<int, 3> Tones;
  std::vector<int> Colours;  // sixths, sevenths and ninths that sound well over it
  double Preference;
};

const std::vector<Chord> kChords = {
    {0, 4, {0, 4, 7}, {2, 9}, 0.25},  // I
    {2, 3, {2, 5, 9}, {0}, 0.05},     // ii
    {4, 3, {4, 7, 11}, {2}, 0.0},     // iii
    {5, 4, {5, 9, 0}, {2, 7}, 0.15},  // IV
    {7, 4, {7, 11, 2}, {9}, 0.15},    // V
    {9, 3, {9, 0, 4}, {7, 2}, 0.1},   // vi
    {2, 4, {2, 6, 9}, {}, -0.5},      // II, the dominant of V, for a raised fourth
};
constexpr int kTonicChord = 0;
constexpr int kDominantChord = 4;

// The chord for each stretch of chordTicks: the one whose tones cover the
// melody best, weighing long notes and strong beats most, ending on the
// chord built on the last note.
std::vector<int> Harmonize(const Melody& melody, int tonic, int barTicks, int chordTicks) {
  const int total = melody.Bars * barTicks;
  if (total % chordTicks != 0) throw std::invalid_argument("chords do not divide the bars");
  const int count = total / chordTicks;
  const auto last =
      std::max_element(melody.Notes.begin(), melody.Notes.end(),
                       [](const auto& a, const auto& b) { return a.Start < b.Start; });
  const int lastPitchClass = PitchClass(last->Pitch - tonic);
  int finalChord = kTonicChord;
  for (int c : {0, 3, 4, 5, 1, 2}) {
    if (kChords[c].Root == lastPitchClass) {
      finalChord = c;
      break;
    }
  }
  std::vector<int> chosen;
  int previous = -1;
  for (int k = 0; k < count; ++k) {
    if (k == count - 1) {
      chosen.push_back(finalChord);
      break;
    }
    const int from = k * chordTicks;
    const int to = from + chordTicks;
    std::array<double, 12> weight{};
    bool heard = false;
    for (const MelodyNote& note : melody.Notes) {
      const int overlap = std::min(to, note.Start + note.Length) - std::max(from, note.Start);
      if (overlap <= 0) continue;
      heard = true;
      double w = double(overlap) / kBeat;
      if (note.Start < from)
        w *= 0.5;
      else if (note.Start % barTicks == 0)
        w *= 1.5;
      else if (note.Start % kBeat == 0)
        w *= 1.2;
      weight[PitchClass(note.Pitch - tonic)] += w;
    }
    int best = 0;
    double bestScore = -1e9;
    for (int c = 0; c < int(kChords.size()); ++c) {
      const Chord& chord = kChords[c];
      double score = chord.Preference;
      for (int pc = 0; pc < 12; ++pc) {
        if (weight[pc] == 0) continue;
        const bool tone =
            std::find(chord.Tones.begin(), chord.Tones.end(), pc) != chord.Tones.end();
        const bool colour =
            std::find(chord.Colours.begin(), chord.Colours.end(), pc) != chord.Colours.end();
        score += weight[pc] * (tone ? 1.0 : colour ? 0.1 : -0.8);
      }
      if (c == previous) score += heard ? -0.15 : 0.5;
      if (k == count - 2 && finalChord == kTonicChord && c == kDominantChord) score += 0.5;
      if (score > bestScore) {
        bestScore = score;
        best = c;
      }
    }
    chosen.push_back(best);
    previous = best;
  }
  return chosen;
}

// The lowest pitch at or above `low` of the chord's root.
int RootAbove(const Chord& chord, int tonic, int low) {
  return low + PitchClass(tonic + chord.Root - low);
}

bool Rings(int program) {
  return program == 107 /* koto */ || program == 46 /* harp */ || program == 15 /* dulcimer */ ||
         program == 24 /* nylon guitar */;
}

struct PlacedNote {
  uint32_t Tick;
  int Length;
  int Pitch;
  int Velocity;
};

class Arranger {
 public:
  Arranger(const Tune& tune, uint32_t seed)
      : tune_(tune),
        seed_(seed),
        barTicks_(tune.BeatsPerBar * kBeat),
        chordTicks_(tune.ChordBeats * kBeat) {}

  ArrangedTune Build();

 private:
  int Jitter(int spread) {
    seed_ = seed_ * 1664525u + 1013904223u;
    return int((seed_ >> 16) % uint32_t(2 * spread + 1)) - spread;
  }
  void ChangeProgram(Channel channel, int program, uint32_t tick);
  void Accompany(const Section& section, int chord, uint32_t from, uint32_t to, bool firstOfRun,
                 uint32_t runEnd);
  void PlayBass(const Section& section, int chord, uint32_t from, uint32_t to, bool firstOfRun,
                uint32_t runEnd);
  void PlayDrums(DrumStyle style, uint32_t bar);
  void Glissando(uint32_t from, uint32_t to);
  void PlaceMelody(const Melody& melody, const Voice& voice, uint32_t start,
                   std::vector<PlacedNote>& notes);
  uint32_t PlaceSection(const Section& section, const Melody& melody, uint32_t start);

  const Tune& tune_;
  uint32_t seed_;
  int barTicks_;
  int chordTicks_;
  MidiTrackBuilder conductor_, lead_, double_, chords_, bass_, drums_;
  std::vector<PlacedNote> leadNotes_, doubleNotes_;
  std::map<int, int> program_;  // channel -> program now set
};

void Arranger::ChangeProgram(Channel channel, int program, uint32_t tick) {
  auto it = program_.find(channel);
  if (it != program_.end() && it->second == program) return;
  program_[channel] = program;
  MidiTrackBuilder& track = channel == kLeadChannel     ? lead_
                            : channel == kDoubleChannel ? double_
                            : channel == kChordChannel  ? chords_
                                                        : bass_;
  track.Program(tick, channel, program);
}

void Arranger::Accompany(const Section& section, int chordIndex, uint32_t from, uint32_t to,
                         bool firstOfRun, uint32_t runEnd) {
  const Chord& chord = kChords[chordIndex];
  const int root = RootAbove(chord, tune_.Tonic, 48);
  const Voice& v = section.Chords;
  const int t = v.Transpose;
  switch (section.Accompaniment) {
    case ChordStyle::Pad:
      if (!firstOfRun) return;
      for (int pitch : {root, root + chord.Third, root + 7, root + 12})
        chords_.Note(from, runEnd - from - 20, kChordChannel, pitch + t, v.Velocity + Jitter(2));
      return;
    case ChordStyle::Arpeggio: {
      const int tones[] = {root, root + 7, root + 12, root + 12 + chord.Third, root + 19};
      static const std::vector<int> kPatterns[] = {
          {0, 1, 2, 3}, {0, 1, 2, 3, 2, 1}, {0, 1, 2, 3, 4, 3, 2, 1}};
      const auto& pattern = kPatterns[std::clamp(tune_.BeatsPerBar, 2, 4) - 2];
      for (uint32_t tick = from; tick < to; tick += kEighth) {
        const size_t step = ((tick % barTicks_) / kEighth) % pattern.size();
        const int accent = tick % barTicks_ == 0 ? 8 : tick % kBeat == 0 ? 3 : 0;
        chords_.Note(tick, kEighth * 19 / 10, kChordChannel, tones[pattern[step]] + t,
                     v.Velocity + accent + Jitter(3));
      }
      return;
    }
    case ChordStyle::Pulse:
    case ChordStyle::Waltz:
      for (uint32_t tick = from; tick < to; tick += kBeat) {
        const bool downbeat = tick % barTicks_ == 0;
        if (downbeat && section.Accompaniment == ChordStyle::Waltz) continue;
        for (int pitch : {root + 12, root + 12 + chord.Third, root + 19})
          chords_.Note(tick, kBeat * 4 / 5, kChordChannel, pitch + t,
                       v.Velocity + (downbeat ? 5 : 0) + Jitter(2));
      }
      return;
  }
}

void Arranger::PlayBass(const Section& section, int chordIndex, uint32_t from, uint32_t to,
                        bool firstOfRun, uint32_t runEnd) {
  const Chord& chord = kChords[chordIndex];
  const int root = RootAbove(chord, tune_.Tonic, 40) + section.Bass.Transpose;
  const int fifth = root + 7 <= 52 ? root + 7 : root - 5;
  const int velocity = section.Bass.Velocity;
  switch (section.BassLine) {
    case BassStyle::Held:
      if (firstOfRun)
        bass_.Note(from, runEnd - from - 20, kBassChannel, root, velocity + Jitter(2));
      return;
    case BassStyle::RootFifth: {
      // The root takes the first half, the longer one when the beats are odd.
      const uint32_t beats = (to - from) / kBeat;
      const uint32_t rootTicks = (beats + 1) / 2 * kBeat;
      bass_.Note(from, rootTicks - 20, kBassChannel, root, velocity + Jitter(2));
      if (from + rootTicks < to)
        bass_.Note(from + rootTicks, to - from - rootTicks - 20, kBassChannel, fifth,
                   velocity - 6 + Jitter(2));
      return;
    }
    case BassStyle::Waltz:
      for (uint32_t tick = from; tick < to; tick += kBeat)
        if (tick % barTicks_ == 0)
          bass_.Note(tick, kBeat * 9 / 10, kBassChannel, root, velocity + Jitter(2));
      return;
  }
}

void Arranger::PlayDrums(DrumStyle style, uint32_t bar) {
  enum {
    kKick = 36,
    kSideStick = 37,
    kClosedHat = 42,
    kCabasa = 69,
    kMaracas = 70,
    kHighWood = 76,
    kLowWood = 77
  };
  const int beats = tune_.BeatsPerBar;
  auto hit = [&](int beat, int eighth, int key, int velocity) {
    drums_.Note(bar + beat * kBeat + eighth * kEighth, kEighth / 2, kDrumChannel, key,
                velocity + Jitter(2));
  };
  switch (style) {
    case DrumStyle::None:
      return;
    case DrumStyle::Gentle:
      hit(0, 0, kKick, 30);
      for (int b = 0; b < beats; ++b) hit(b, 0, kMaracas, b == 0 ? 22 : 16);
      return;
    case DrumStyle::Shaker:
      hit(0, 0, kKick, 36);
      if (beats == 4) hit(2, 0, kKick, 28);
      for (int b = 0; b < beats; ++b) {
        hit(b, 0, kCabasa, 26);
        hit(b, 1, kCabasa, 18);
      }
      return;
    case DrumStyle::Woodblock:
      hit(0, 0, kKick, 30);
      hit(0, 0, kHighWood, 40);
      for (int b = 1; b < beats; ++b) hit(b, 0, kLowWood, 28);
      hit(beats - 1, 1, kLowWood, 22);
      return;
    case DrumStyle::Brush:
      hit(0, 0, kKick, 36);
      if (beats == 4) hit(2, 0, kKick, 28);
      for (int b = 1; b < beats; b += 2) hit(b, 0, kSideStick, 28);
      for (int b = 0; b < beats; ++b) {
        hit(b, 0, kClosedHat, 20);
        hit(b, 1, kClosedHat, 14);
      }
      return;
    case DrumStyle::Waltz:
      hit(0, 0, kKick, 32);
      for (int b = 1; b < beats; ++b) hit(b, 0, kClosedHat, 18);
      return;
  }
}

// A run up the five-note scale, as a zither player sweeps the strings.
void Arranger::Glissando(uint32_t from, uint32_t to) {
  std::vector<int> pitches;
  for (int pitch = tune_.Tonic - 12; pitch <= tune_.Tonic + 12; ++pitch) {
    const int pc = PitchClass(pitch - tune_.Tonic);
    if (pc == 0 || pc == 2 || pc == 4 || pc == 7 || pc == 9) pitches.push_back(pitch);
  }
  const uint32_t step = (to - from) / pitches.size();
  for (size_t i = 0; i < pitches.size(); ++i) {
    const uint32_t tick = from + uint32_t(i) * step;
    chords_.Note(tick, to - tick + kEighth, kChordChannel, pitches[i],
                 28 + int(36 * i / pitches.size()));
  }
}

void Arranger::PlaceMelody(const Melody& melody, const Voice& voice, uint32_t start,
                           std::vector<PlacedNote>& notes) {
  // A pickup cuts short the last note before it.
  const uint32_t first = start - melody.PickupTicks;
  for (PlacedNote& note : notes)
    if (note.Tick + note.Length > first) note.Length = std::max(30, int(first - note.Tick) - 10);
  for (const MelodyNote& n : melody.Notes) {
    const uint32_t tick = start + n.Start;
    const int accent = tick % barTicks_ == 0 ? 8 : tick % kBeat == 0 ? 3 : 0;
    notes.push_back({tick, std::max(60, n.Length - 24), n.Pitch + voice.Transpose,
                     voice.Velocity + accent + Jitter(3)});
  }
}

uint32_t Arranger::PlaceSection(const Section& section, const Melody& melody, uint32_t start) {
  const uint32_t first = start - melody.PickupTicks;
  ChangeProgram(kLeadChannel, section.Lead.Program, first);
  PlaceMelody(melody, section.Lead, start, leadNotes_);
  if (section.Double) {
    ChangeProgram(kDoubleChannel, section.Double->Program, first);
    PlaceMelody(melody, *section.Double, start, doubleNotes_);
  }
  ChangeProgram(kChordChannel, section.Chords.Program, start);
  ChangeProgram(kBassChannel, section.Bass.Program, start);
  const std::vector<int> chords = Harmonize(melody, tune_.Tonic, barTicks_, chordTicks_);
  for (size_t k = 0; k < chords.size(); ++k) {
    const uint32_t from = start + uint32_t(k) * chordTicks_;
    const bool firstOfRun = k == 0 || chords[k - 1] != chords[k];
    size_t runEnd = k + 1;
    while (firstOfRun && runEnd < chords.size() && chords[runEnd] == chords[k]) ++runEnd;
    const uint32_t runEndTick = start + uint32_t(runEnd) * chordTicks_;
    Accompany(section, chords[k], from, from + chordTicks_, firstOfRun, runEndTick);
    PlayBass(section, chords[k], from, from + chordTicks_, firstOfRun, runEndTick);
  }
  for (int bar = 0; bar < melody.Bars; ++bar) PlayDrums(section.Drums, start + bar * barTicks_);
  return start + melody.Bars * barTicks_;
}

ArrangedTune Arranger::Build() {
  std::vector<Melody> melodies;
  for (const Section& section : tune_.Sections)
    melodies.push_back(ParseNumberedNotation(section.Melody, tune_.Tonic, tune_.BeatsPerBar));
  const int homeChord = Harmonize(melodies.back(), tune_.Tonic, barTicks_, chordTicks_).back();
  const Section& opening = tune_.Sections.front();
  const Section& closing = tune_.Sections.back();

  // Set-up: each channel's instrument, loudness, place and room.
  const std::pair<Channel, int> setup[] = {{kLeadChannel, 100},
                                           {kDoubleChannel, 80},
                                           {kChordChannel, 84},
                                           {kBassChannel, 92},
                                           {kDrumChannel, 72}};
  const std::map<Channel, int> pan = {{kLeadChannel, 64},
                                      {kDoubleChannel, 84},
                                      {kChordChannel, 44},
                                      {kBassChannel, 64},
                                      {kDrumChannel, 64}};
  for (const auto& [channel, volume] : setup) {
    MidiTrackBuilder& track = channel == kLeadChannel     ? lead_
                              : channel == kDoubleChannel ? double_
                              : channel == kChordChannel  ? chords_
                              : channel == kBassChannel   ? bass_
                                                          : drums_;
    track.Controller(0, channel, 7, volume);
    track.Controller(0, channel, 10, pan.at(channel));
    track.Controller(0, channel, 91, 64);
    track.Controller(0, channel, 93, 20);
  }
  ChangeProgram(kLeadChannel, opening.Lead.Program, 0);
  ChangeProgram(kChordChannel, opening.Chords.Program, 0);
  ChangeProgram(kBassChannel, opening.Bass.Program, 0);
  for (const Section& section : tune_.Sections) {
    if (section.Double) {
      ChangeProgram(kDoubleChannel, section.Double->Program, 0);
      break;
    }
  }

  // Introduction: the home chord, swept up on a zither or harp at its end.
  const int introBars = std::max(1, 8 / tune_.BeatsPerBar);
  const uint32_t introEnd = introBars * barTicks_;
  const bool sweep = Rings(opening.Chords.Program);
  const uint32_t accompanied = sweep ? introEnd - kBeat : introEnd;
  for (uint32_t from = 0; from < accompanied; from += chordTicks_) {
    const uint32_t to = std::min<uint32_t>(from + chordTicks_, accompanied);
    Accompany(opening, homeChord, from, to, from == 0, accompanied);
  }
  Section heldBass = opening;
  heldBass.BassLine = BassStyle::Held;
  PlayBass(heldBass, homeChord, 0, introEnd, true, introEnd);
  if (sweep) Glissando(accompanied, introEnd);

  uint32_t tick = introEnd;
  for (size_t s = 0; s < tune_.Sections.size(); ++s)
    tick = PlaceSection(tune_.Sections[s], melodies[s], tick);

  // Ending: the last note and the home chord held for a bar or two more,
  // the chord rolled upwards, slowing down from two bars before.
  const uint32_t closingStart = tick;
  const uint32_t end = closingStart + (tune_.BeatsPerBar == 2 ? 2 : 1) * barTicks_;
  for (auto* notes : {&leadNotes_, &doubleNotes_}) {
    if (notes->empty()) continue;
    auto last = std::max_element(notes->begin(), notes->end(),
                                 [](const auto& a, const auto& b) { return a.Tick < b.Tick; });
    last->Length = int(end - 30 - last->Tick);
  }
  const Chord& home = kChords[homeChord];
  const int root = RootAbove(home, tune_.Tonic, 48) + closing.Chords.Transpose;
  const int rolled[] = {root, root + 7, root + 12, root + 12 + home.Third, root + 19, root + 24};
  for (int i = 0; i < 6; ++i)
    chords_.Note(closingStart + i * 60, end - 30 - (closingStart + i * 60), kChordChannel,
                 rolled[i], closing.Chords.Velocity + 4);
  bass_.Note(closingStart, end - closingStart - 30, kBassChannel,
             RootAbove(home, tune_.Tonic, 40) + closing.Bass.Transpose, closing.Bass.Velocity);
  if (closing.Drums != DrumStyle::None) {
    drums_.Note(closingStart, kEighth, kDrumChannel, 36, 34);
    drums_.Note(closingStart, kBeat, kDrumChannel, 53, 30);  // ride bell
  }

  for (const PlacedNote& n : leadNotes_)
    lead_.Note(n.Tick, n.Length, kLeadChannel, n.Pitch, n.Velocity);
  for (const PlacedNote& n : doubleNotes_)
    double_.Note(n.Tick, n.Length, kDoubleChannel, n.Pitch, n.Velocity);

  // Tempo: steady, then slower on every beat of the last two bars and the ending.
  std::vector<std::pair<uint32_t, double>> tempo{{0, double(tune_.Tempo)}};
  const uint32_t slowFrom = closingStart - 2 * barTicks_;
  for (uint32_t beat = slowFrom + kBeat; beat < end; beat += kBeat)
    tempo.push_back({beat, tune_.Tempo * (1.0 - 0.3 * (beat - slowFrom) / double(end - slowFrom))});
  conductor_.Text(0, 0x03, tune_.Title);
  conductor_.Text(0, 0x01, tune_.Source);
  conductor_.Meta(0, 0x58, {uint8_t(tune_.BeatsPerBar), 2, 24, 8});
  for (const auto& [at, bpm] : tempo) {
    const uint32_t us = uint32_t(60e6 / bpm + 0.5);
    conductor_.Meta(at, 0x51, {uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)});
  }
  lead_.Text(0, 0x03, "Melody");
  double_.Text(0, 0x03, "Second melody");
  chords_.Text(0, 0x03, "Chords");
  bass_.Text(0, 0x03, "Bass");
  drums_.Text(0, 0x03, "Drums");

  // Every track ends a beat after the music, for the last notes to fade.
  const uint32_t trackEnd = end + kBeat;
  ArrangedTune result;
  result.File = StandardMidiFile(
      kTicksPerBeat, {conductor_.Chunk(trackEnd), lead_.Chunk(trackEnd), double_.Chunk(trackEnd),
                      chords_.Chunk(trackEnd), bass_.Chunk(trackEnd), drums_.Chunk(trackEnd)});
  for (size_t i = 0; i < tempo.size(); ++i) {
    const uint32_t until = i + 1 < tempo.size() ? tempo[i + 1].first : trackEnd;
    result.Seconds += (until - tempo[i].first) / double(kBeat) * 60.0 / tempo[i].second;
  }
  return result;
}

}  // namespace

ArrangedTune Arrange(const Tune& tune, uint32_t variation) { return Arranger(tune, variation).Build(); }

}  // namespace durorave::tunes
