#include "tune_book.h"

#include <string>

namespace durorave::tunes {

namespace {

// General MIDI programs, counted from 0.
enum Program {
  kPiano = 0,
  kCelesta = 8,
  kMusicBox = 10,
  kDulcimer = 15,
  kNylonGuitar = 24,
  kAcousticBass = 32,
  kFretlessBass = 35,
  kViolin = 40,
  kCello = 42,
  kContrabass = 43,
  kPizzicato = 45,
  kHarp = 46,
  kStrings = 48,
  kSlowStrings = 49,
  kFrenchHorn = 60,
  kOboe = 68,
  kEnglishHorn = 69,
  kBassoon = 70,
  kClarinet = 71,
  kFlute = 73,
  kPanFlute = 75,
  kShakuhachi = 77,
  kKoto = 107,
};

constexpr int kD4 = 62;
constexpr int kF4 = 65;
constexpr int kG4 = 67;

// 茉莉花, the Jiangsu version, in the zhi mode: it comes to rest on the
// fifth degree, which its harmony takes as home.
const char* kJasmine =
    "| 3 3_5_ | 6_1'_ 1'_6_ | 5 5_6_ | 5 - "
    "| 3 3_5_ | 6_1'_ 1'_6_ | 5 5_6_ | 5 - "
    "| 5 5 | 5 3_5_ | 6 6 | 5 - "
    "| 3 2_3_ | 5 3_2_ | 1 1_2_ | 1 - "
    "| 3_2_ 1_3_ | 2 - | 3 5 | 6_1'_ 5 "
    "| 2 3_5_ | 2_3_ 1_6,_ | 5, - "
    "| 6,_1_ 2_3_ | 1_2_ 1_6,_ | 5, - |";

// J. P. Ordway's "Dreaming of Home and Mother" (1868), sung in Chinese as 送別.
const char* kFarewellVerse =
    "| 5 3_5_ 1' - | 6 1' 5 - | 5 1_2_ 3 2_1_ | 2 - - 0 "
    "| 5 3_5_ 1'. 7_ | 6 1' 5 - | 5 2_3_ 4. 7,_ | 1 - - 0 |";
const char* kFarewellChorus =
    "| 6 1' 1' - | 7 6_7_ 1' - | 6_7_ 1'_6_ 6_5_ 3_1_ | 2 - - 0 "
    "| 5 3_5_ 1'. 7_ | 6 1' 5 - | 5 2_3_ 4. 7,_ | 1 - - 0 |";

// Our own, in the five-note scale: slow, a bamboo flute over a zither.
const char* kEveningCloudsA =
    "| 3 5_6_ 5 3_2_ | 1 2_3_ 2 - | 3 5_6_ 1'_6_ 5_3_ | 2 - - - "
    "| 3 5_6_ 5 3_2_ | 1 2_3_ 5 6_5_ | 3 2_1_ 2 3_5_ | 1 - - - |";
const char* kEveningCloudsB =
    "| 6 1'_2'_ 1' 6_5_ | 6 5_3_ 5 - | 6 1'_6_ 5 3_2_ | 3 - - - "
    "| 5 6_1'_ 6_5_ 3_2_ | 1 2_3_ 5 3_2_ | 1 6,_1_ 2 3_2_ | 1 - - - |";

// The Minuet in G major of the Notebook for Anna Magdalena Bach (1725),
// by Christian Petzold.
const char* kMinuetA =
    "| 5 1_2_3_4_ | 5 1 1 | 6 4_5_6_7_ | 1' 1 1 | 4 5_4_3_2_ | 3 4_3_2_1_ | 7, 1_2_3_1_ | 2 - - "
    "| 5 1_2_3_4_ | 5 1 1 | 6 4_5_6_7_ | 1' 1 1 | 4 5_4_3_2_ | 3 4_3_2_1_ | 2 3_2_1_7,_ | 1 - - |";
const char* kMinuetB =
    "| 3' 1'_2'_3'_1'_ | 2' 5_6_7_5_ | 1' 6_7_1'_5_ | #4 3_#4_ 2 | 2_3_#4_5_6_7_ | 1' 7 6 "
    "| 7 2 #4 | 5 - - "
    "| 5 1_7,_ 1 | 6 1_7,_ 1 | 5 4 3 | 2_1_7,_1_ 2 | 5,_6,_7,_1_2_3_ | 4 3 2 | 3_5_ 1 7, | 1 - - |";

// Our own, in the five-note scale: brisk, plucked strings and temple blocks.
const char* kTeaHouseA =
    "| 5_6_ 5_3_ 2 3_5_ | 6 5_6_ 1' - | 6_1'_ 6_5_ 3 5_3_ | 2 - - 0 "
    "| 5_6_ 5_3_ 2 3_5_ | 6 1'_6_ 5 3_5_ | 2_3_ 2_1_ 6, 2_1_ | 1 - - 0 |";
const char* kTeaHouseB =
    "| 3 5_6_ 1' 6_1'_ | 2' 1'_6_ 5 - | 6_5_ 3_5_ 6 1'_6_ | 5 - - 0 "
    "| 3 5_6_ 1' 2'_3'_ | 2' 1'_6_ 5 6_1'_ | 5_3_ 2_3_ 1 6,_1_ | 1 - - 0 |";

// Johannes Brahms, Wiegenlied, Op. 49 No. 4 (1868).
const char* kLullaby =
    "3_ 3_ | 5. 3_ 3 | 5 - 3_ 5_ | 1' 7. 6_ | 6 5 2_ 3_ | 4 2 2_ 3_ | 4 - 2_ 4_ | 7_ 6_ 5 7 "
    "| 1' - 1_ 1_ | 1' - 6_ 4_ | 5 - 3_ 1_ | 4 5 6 | 5 - 1_ 1_ | 1' - 6_ 4_ | 5 - 3_ 1_ "
    "| 4 3 2 | 1 - - |";

// Auld Lang Syne, the Scottish air.
const char* kAuldLangSyne =
    "5, | 1. 1_ 1 3 | 2. 1_ 2 3 | 1. 1_ 3 5 | 6 - - 6 | 5. 3_ 3 1 | 2. 1_ 2 3 | 1. 6,_ 6, 5, "
    "| 1 - - 6 | 5. 3_ 3 1 | 2. 1_ 2 6 | 5. 3_ 3 5 | 6 - - 1' | 5. 3_ 3 1 | 2. 1_ 2 3 "
    "| 1. 6,_ 6, 5, | 1 - - - |";

// The theme of the Largo of Antonín Dvořák's Symphony No. 9 (1893), its
// rhythm written at twice the length: the opening phrase, the middle phrase
// heard twice, and the opening's return rising to the upper tonic.
const char* kLargoOpening =
    "| 3. 5_ 5 - | 3. 2_ 1 - | 2. 3_ 5. 3_ | 2 - - - | 3. 5_ 5 - | 3. 2_ 1 - | 2 3 2. 1_ | 1 - - - "
    "|";
const char* kLargoMiddle =
    "| 6. 1'_ 1' - | 7 5 6 - | 6 1' 7 5 | 6 - - - | 6. 1'_ 1' - | 7 5 6 - | 6 1' 7 5 | 6 - - - |";
const char* kLargoReturn =
    "| 3. 5_ 5 - | 3 2 1 - | 2. 3_ 5. 3_ | 2 - - - | 3. 5_ 5 - | 1'. 2'_ 3' - | 2'. 1'_ 2' 6 "
    "| 1' - - - |";

// Our own: a barcarolle in three, rocking on the five-note scale.
const char* kHarbourMoonA =
    "| 5 - 6_5_ | 3 - 2 | 1 2 3 | 5 - - | 6 - 1'_6_ | 5 - 3 | 2 3 5 | 2 - - "
    "| 5 - 6_5_ | 3 - 2 | 1 2 3 | 6 - 5 | 3 5 6 | 1' - 6 | 5 3 2 | 1 - - |";
const char* kHarbourMoonB =
    "| 6 - 1' | 2' - 1' | 6 5 3 | 5 - - | 6 - 1' | 3' - 2' | 1' 6 5 | 6 - - "
    "| 5 - 6_1'_ | 2' - 1' | 6 5 3 | 2 - 3 | 5 - 6 | 3 2 1 | 2 - 3_2_ | 1 - - |";

// Ludwig van Beethoven, the "Ode to Joy" of the Symphony No. 9 (1824), as
// the hymn tune is sung.
const char* kOdeToJoy =
    "| 3 3 4 5 | 5 4 3 2 | 1 1 2 3 | 3. 2_ 2 - | 3 3 4 5 | 5 4 3 2 | 1 1 2 3 | 2. 1_ 1 - "
    "| 2 2 3 1 | 2 3_4_ 3 1 | 2 3_4_ 3 2 | 1 2 5, - | 3 3 4 5 | 5 4 3 2 | 1 1 2 3 | 2. 1_ 1 - |";

Voice V(int program, int transpose = 0, int velocity = 80) {
  return {program, transpose, velocity};
}

}  // namespace

std::vector<Tune> TuneBook() {
  using CS = ChordStyle;
  using BS = BassStyle;
  using DS = DrumStyle;
  const std::string farewell = kFarewellVerse + std::string(kFarewellChorus);
  const std::string clouds = kEveningCloudsA + std::string(kEveningCloudsB);
  const std::string teaHouse = kTeaHouseA + std::string(kTeaHouseB);
  const std::string largo = kLargoOpening + std::string(kLargoMiddle) + kLargoReturn;
  const std::string largoAgain = kLargoOpening + std::string(kLargoReturn);
  return {
      {"01.MID",
       "Mo Li Hua (Jasmine Flower)",
       "Traditional Jiangsu folk song, arranged for Durorave",
       kF4,
       2,
       2,
       66,
       7,
       {{.Melody = kJasmine,
         .Lead = V(kFlute, 12, 78),
         .Chords = V(kKoto, 0, 76),
         .Accompaniment = CS::Arpeggio,
         .Bass = V(kCello, 0, 70),
         .BassLine = BS::Held,
         .Level = -1.0},
        {.Melody = kJasmine,
         .Lead = V(kPanFlute, 12, 84),
         .Counter = V(kViolin, 0, 70),
         .Chords = V(kSlowStrings, 0, 70),
         .Accompaniment = CS::Pad,
         .Bass = V(kCello, 0, 70),
         .BassLine = BS::Held,
         .Drums = DS::TempleBlocks,
         .RicherHarmony = true,
         .Level = -0.5},
        {.Melody = kJasmine,
         .Lead = V(kFlute, 12, 84),
         .Double = V(kViolin, 0, 70),
         .Chords = V(kKoto, 0, 78),
         .Accompaniment = CS::Arpeggio,
         .Pad = V(kSlowStrings, 0, 80),
         .Bass = V(kCello, 0, 72),
         .BassLine = BS::Held,
         .Level = 0.5}}},
      {"02.MID",
       "Dreaming of Home and Mother (Song Bie)",
       "John P. Ordway, 1868; arranged for Durorave",
       kD4,
       4,
       2,
       72,
       0,
       {{.Melody = farewell,
         .Lead = V(kOboe, 0, 84),
         .Chords = V(kSlowStrings, 0, 70),
         .Accompaniment = CS::Pad,
         .Bass = V(kAcousticBass, 0, 100),
         .BassLine = BS::Held,
         .Level = -1.0},
        {.Melody = farewell,
         .Lead = V(kPanFlute, 12, 84),
         .Counter = V(kClarinet, 0, 70),
         .Chords = V(kPiano, 0, 96),
         .Accompaniment = CS::Arpeggio,
         .Bass = V(kAcousticBass, 0, 100),
         .BassLine = BS::RootFifth,
         .RicherHarmony = true,
         .Level = -0.5},
        {.Melody = kFarewellChorus,
         .Lead = V(kViolin, 0, 86),
         .Double = V(kFlute, 12, 70),
         .Chords = V(kPiano, 0, 96),
         .Accompaniment = CS::Arpeggio,
         .Pad = V(kSlowStrings, 0, 80),
         .Bass = V(kAcousticBass, 0, 100),
         .BassLine = BS::RootFifth,
         .Level = 0.5}}},
      {"03.MID",
       "Evening Clouds",
       "Original tune for Durorave",
       kD4,
       4,
       2,
       66,
       0,
       {{.Melody = clouds,
         .Lead = V(kShakuhachi, 12, 84),
         .Chords = V(kKoto, 0, 74),
         .Accompaniment = CS::Arpeggio,
         .Bass = V(kFretlessBass, 0, 90),
         .BassLine = BS::Held,
         .Drums = DS::Triangle,
         .Level = -1.0},
        {.Melody = clouds,
         .Lead = V(kPanFlute, 12, 84),
         .Counter = V(kCello, -12, 70),
         .Chords = V(kSlowStrings, 0, 68),
         .Accompaniment = CS::Pad,
         .Bass = V(kFretlessBass, 0, 90),
         .BassLine = BS::Held,
         .Drums = DS::Triangle,
         .RicherHarmony = true,
         .Level = -0.5},
        {.Melody = kEveningCloudsA,
         .Lead = V(kShakuhachi, 12, 86),
         .Double = V(kKoto, 12, 72),
         .Chords = V(kHarp, 0, 72),
         .Accompaniment = CS::Arpeggio,
         .Pad = V(kSlowStrings, 0, 80),
         .Bass = V(kFretlessBass, 0, 90),
         .BassLine = BS::Held,
         .Drums = DS::Triangle,
         .Level = 0.5}}},
      {"04.MID",
       "Minuet in G",
       "Christian Petzold, about 1725 (Notebook for Anna Magdalena Bach); arranged for Durorave",
       kG4,
       3,
       3,
       104,
       0,
       {{.Melody = kMinuetA,
         .Lead = V(kFlute, 12, 80),
         .Chords = V(kPizzicato, 0, 100),
         .Accompaniment = CS::Waltz,
         .Bass = V(kCello, 0, 74),
         .BassLine = BS::Waltz,
         .Level = -0.5},
        {.Melody = kMinuetB,
         .Lead = V(kOboe, 0, 80),
         .Chords = V(kPiano, 0, 96),
         .Accompaniment = CS::Alberti,
         .Bass = V(kCello, 0, 72),
         .BassLine = BS::Waltz,
         .Level = -1.0},
        {.Melody = kMinuetA,
         .Lead = V(kFlute, 12, 84),
         .Counter = V(kBassoon, -12, 70),
         .Chords = V(kPizzicato, 0, 100),
         .Accompaniment = CS::Waltz,
         .Pad = V(kStrings, 0, 58),
         .Bass = V(kCello, 0, 76),
         .BassLine = BS::Waltz,
         .RicherHarmony = true,
         .Level = 0.25}}},
      {"05.MID",
       "Tea House in the Rain",
       "Original tune for Durorave",
       kG4,
       4,
       2,
       100,
       0,
       {{.Melody = teaHouse,
         .Lead = V(kKoto, 0, 110),
         .Chords = V(kPizzicato, 0, 100),
         .Accompaniment = CS::Pulse,
         .Bass = V(kAcousticBass, 0, 100),
         .BassLine = BS::Walking,
         .Drums = DS::TempleBlocks,
         .Level = -0.5},
        {.Melody = teaHouse,
         .Lead = V(kPanFlute, 12, 84),
         .Counter = V(kKoto, 0, 72),
         .Chords = V(kPizzicato, 0, 100),
         .Accompaniment = CS::Pulse,
         .Pad = V(kSlowStrings, 0, 80),
         .Bass = V(kAcousticBass, 0, 100),
         .BassLine = BS::Walking,
         .Drums = DS::TempleBlocks,
         .RicherHarmony = true,
         .Level = -1.0},
        {.Melody = teaHouse,
         .Lead = V(kViolin, 0, 86),
         .Double = V(kFlute, 12, 70),
         .Chords = V(kKoto, 0, 74),
         .Accompaniment = CS::Arpeggio,
         .Bass = V(kAcousticBass, 0, 100),
         .BassLine = BS::Walking,
         .Drums = DS::TempleBlocks,
         .Level = 0.0}}},
      {"06.MID",
       "Lullaby",
       "Johannes Brahms, Wiegenlied Op. 49 No. 4, 1868; arranged for Durorave",
       kF4,
       3,
       3,
       66,
       0,
       {{.Melody = kLullaby,
         .Lead = V(kMusicBox, 12, 110),
         .Chords = V(kHarp, 0, 68),
         .Accompaniment = CS::Arpeggio,
         .Bass = V(kCello, 0, 64),
         .BassLine = BS::Held,
         .Level = -0.5},
        {.Melody = kLullaby,
         .Lead = V(kOboe, 12, 78),
         .Double = V(kCelesta, 24, 64),
         .Chords = V(kSlowStrings, 0, 64),
         .Accompaniment = CS::Pad,
         .Bass = V(kCello, 0, 62),
         .BassLine = BS::Held,
         .RicherHarmony = true,
         .Level = 0.0},
        {.Melody = kLullaby,
         .Lead = V(kMusicBox, 12, 110),
         .Counter = V(kClarinet, 0, 64),
         .Chords = V(kHarp, 0, 68),
         .Accompaniment = CS::Arpeggio,
         .Pad = V(kSlowStrings, 0, 80),
         .Bass = V(kCello, 0, 62),
         .BassLine = BS::Held,
         .Level = -0.5}}},
      {"07.MID",
       "Auld Lang Syne",
       "Traditional Scottish air; arranged for Durorave",
       kF4,
       4,
       2,
       80,
       0,
       {{.Melody = kAuldLangSyne,
         .Lead = V(kFlute, 12, 80),
         .Chords = V(kHarp, 0, 72),
         .Accompaniment = CS::Arpeggio,
         .Bass = V(kCello, 0, 70),
         .BassLine = BS::Held,
         .Level = -1.0},
        {.Melody = kAuldLangSyne,
         .Lead = V(kViolin, 0, 86),
         .Counter = V(kClarinet, 0, 70),
         .Chords = V(kNylonGuitar, 0, 74),
         .Accompaniment = CS::Arpeggio,
         .Bass = V(kAcousticBass, 0, 100),
         .BassLine = BS::Walking,
         .RicherHarmony = true,
         .Level = -0.5},
        {.Melody = kAuldLangSyne,
         .Lead = V(kFlute, 12, 86),
         .Double = V(kViolin, 0, 72),
         .Chords = V(kHarp, 0, 74),
         .Accompaniment = CS::Arpeggio,
         .Pad = V(kStrings, 0, 60),
         .Bass = V(kAcousticBass, 0, 100),
         .BassLine = BS::RootFifth,
         .Level = 0.5}}},
      {"08.MID",
       "Going Home",
       "Antonin Dvorak, theme of the Largo of the Symphony No. 9, 1893; arranged for Durorave",
       kD4,
       4,
       2,
       72,
       0,
       {{.Melody = largo,
         .Lead = V(kEnglishHorn, 0, 82),
         .Chords = V(kSlowStrings, 0, 68),
         .Accompaniment = CS::Pad,
         .Bass = V(kContrabass, 0, 70),
         .BassLine = BS::Held,
         .Level = -0.5},
        {.Melody = largoAgain,
         .Lead = V(kFlute, 0, 84),
         .Counter = V(kCello, -12, 72),
         .Chords = V(kHarp, 0, 70),
         .Accompaniment = CS::Arpeggio,
         .Pad = V(kSlowStrings, 0, 80),
         .Bass = V(kContrabass, 0, 72),
         .BassLine = BS::Held,
         .RicherHarmony = true,
         .Level = 0.5}}},
      {"09.MID",
       "Moon over the Harbour",
       "Original tune for Durorave",
       kF4,
       3,
       3,
       72,
       0,
       {{.Melody = kHarbourMoonA,
         .Lead = V(kOboe, 0, 82),
         .Chords = V(kPiano, 0, 96),
         .Accompaniment = CS::Arpeggio,
         .Bass = V(kAcousticBass, 0, 100),
         .BassLine = BS::Waltz,
         .Level = -1.0},
        {.Melody = kHarbourMoonB,
         .Lead = V(kViolin, 0, 86),
         .Counter = V(kCello, -12, 70),
         .Chords = V(kPiano, 0, 96),
         .Accompaniment = CS::Arpeggio,
         .Pad = V(kStrings, 0, 58),
         .Bass = V(kAcousticBass, 0, 100),
         .BassLine = BS::Waltz,
         .RicherHarmony = true,
         .Level = 0.0},
        {.Melody = kHarbourMoonA,
         .Lead = V(kOboe, 0, 84),
         .Double = V(kFlute, 12, 66),
         .Chords = V(kPiano, 0, 96),
         .Accompaniment = CS::Arpeggio,
         .Pad = V(kStrings, 0, 60),
         .Bass = V(kAcousticBass, 0, 100),
         .BassLine = BS::Waltz,
         .Level = 0.5}}},
      {"10.MID",
       "Ode to Joy",
       "Ludwig van Beethoven, Symphony No. 9, 1824; arranged for Durorave",
       kD4,
       4,
       2,
       88,
       0,
       {{.Melody = kOdeToJoy,
         .Lead = V(kOboe, 12, 80),
         .Chords = V(kNylonGuitar, 0, 72),
         .Accompaniment = CS::Arpeggio,
         .Bass = V(kAcousticBass, 0, 100),
         .BassLine = BS::Held,
         .Level = -1.0},
        {.Melody = kOdeToJoy,
         .Lead = V(kFrenchHorn, 0, 84),
         .Chords = V(kStrings, 0, 66),
         .Accompaniment = CS::Pad,
         .Bass = V(kAcousticBass, 0, 100),
         .BassLine = BS::Walking,
         .RicherHarmony = true,
         .Level = -0.5},
        {.Melody = kOdeToJoy,
         .Lead = V(kViolin, 12, 88),
         .Counter = V(kFrenchHorn, 0, 72),
         .Chords = V(kPiano, 0, 96),
         .Accompaniment = CS::Arpeggio,
         .Pad = V(kStrings, 0, 60),
         .Bass = V(kAcousticBass, 0, 100),
         .BassLine = BS::Walking,
         .Level = 0.5}}},
  };
}

}  // namespace durorave::tunes
