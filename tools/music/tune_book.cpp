#include "tune_book.h"

#include <string>

namespace durorave::tunes {

namespace {

// General MIDI programs, counted from 0.
enum Program {
  kPiano = 0,
  kCelesta = 8,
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
  kRecorder = 74,
  kPanFlute = 75,
  kShakuhachi = 77,
  kKoto = 107,
};

constexpr int kA4 = 69;
constexpr int kBb3 = 58;
constexpr int kDb4 = 61;
constexpr int kD4 = 62;
constexpr int kEb4 = 63;
constexpr int kF4 = 65;
constexpr int kG4 = 67;
constexpr int kAb4 = 68;
constexpr int kC5 = 72;

// Greensleeves, the English air, in A minor: the notation's degree 1 is C,
// its home A (6). Written in 3/4 for the air's 6/8: an eighth of the air
// is an eighth here, a bar of the air a bar here.
const char* kGreensleevesVerse =
    "6,_ | 1 2_ 3_. 4__ 3_ | 2 7,_ 5,_. 6,__ 7,_ | 1 6,_ 6,_. #5,__ 6,_ | 7, #5,_ 3, 6,_ "
    "| 1 2_ 3_. 4__ 3_ | 2 7,_ 5,_. 6,__ 7,_ | 1_. 7,__ 6,_ #5,_. #4,__ #5,_ | 6, - 0 |";
const char* kGreensleevesChorus =
    "| 5. 5_. #4__ 3_ | 2 7,_ 5,_. 6,__ 7,_ | 1 6,_ 6,_. #5,__ 6,_ | 7, #5,_ 3,. "
    "| 5. 5_. #4__ 3_ | 2 7,_ 5,_. 6,__ 7,_ | 1_. 7,__ 6,_ #5,_. #4,__ #5,_ | 6, - - |";

// J. P. Ordway's "Dreaming of Home and Mother" (1868), sung in Chinese as 送別.
const char* kFarewellVerse =
    "| 5 3_5_ 1' - | 6 1' 5 - | 5 1_2_ 3 2_1_ | 2 - - 0 "
    "| 5 3_5_ 1'. 7_ | 6 1' 5 - | 5 2_3_ 4. 7,_ | 1 - - 0 |";
const char* kFarewellChorus =
    "| 6 1' 1' - | 7 6_7_ 1' - | 6_7_ 1'_6_ 6_5_ 3_1_ | 2 - - 0 "
    "| 5 3_5_ 1'. 7_ | 6 1' 5 - | 5 2_3_ 4. 7,_ | 1 - - 0 |";

// Our own, in the five-note scale: slow, a bamboo flute leaping in fourths
// and fifths over a zither.
const char* kEveningCloudsA =
    "| 5 - 1'. 6_ | 5 2 - - | 3. 6,_ 2 5, | 1 - - - | 6, 2 5. 3_ | 2' - 1' 5 | 6 2 3_5_ 2 |"
    " 1 - - - |";
const char* kEveningCloudsB =
    "| 1' - 5 2' | 1' - 6 - | 5 1 2 5, | 6, - - - | 2 5 1' 5 | 6. 3_ 2 6, | 1 5, 2 5 |"
    " 1 - - - |";

// The Minuet in G major of the Notebook for Anna Magdalena Bach (1725),
// by Christian Petzold.
const char* kMinuetA =
    "| 5 1_2_3_4_ | 5 1 1 | 6 4_5_6_7_ | 1' 1 1 | 4 5_4_3_2_ | 3 4_3_2_1_ | 7, 1_2_3_1_ | 2 - - "
    "| 5 1_2_3_4_ | 5 1 1 | 6 4_5_6_7_ | 1' 1 1 | 4 5_4_3_2_ | 3 4_3_2_1_ | 2 3_2_1_7,_ | 1 - - |";
const char* kMinuetB =
    "| 3' 1'_2'_3'_1'_ | 2' 5_6_7_5_ | 1' 6_7_1'_5_ | #4 3_#4_ 2 | 2_3_#4_5_6_7_ | 1' 7 6 "
    "| 7 2 #4 | 5 - - "
    "| 5 1_7,_ 1 | 6 1_7,_ 1 | 5 4 3 | 2_1_7,_1_ 2 | 5,_6,_7,_1_2_3_ | 4 3 2 | 3_5_ 1 7, | 1 - - |";

// Our own, in the five-note scale: brisk, chattering on repeated notes and
// steps, for plucked strings and temple blocks.
const char* kTeaHouseA =
    "| 3_3_ 3_2_ 3 5 | 6_6_ 6_5_ 6 0 | 5_5_ 5_6_ 5_3_ 2 | 3 - 2_1_ 2 | 3_3_ 3_2_ 3 5 |"
    " 6_6_ 6_1'_ 6_5_ 3 | 2_2_ 2_3_ 2_1_ 6, | 1 - - 0 |";
const char* kTeaHouseB =
    "| 1'_1'_ 6_1'_ 2' 1' | 6_6_ 5_6_ 1' 6 | 5_5_ 3_5_ 6_5_ 3_2_ | 1 2 3 0 |"
    " 1'_1'_ 6_1'_ 2'_3'_ 2' | 1'_1'_ 6_5_ 6 5 | 3_3_ 2_3_ 5_3_ 2_1_ | 6, 1 1 0 |";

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

// Our own: a barcarolle in three, rocking in dotted rhythms round chromatic
// neighbours and leaping sixths.
const char* kHarbourMoonA =
    "| 3. 4_ 3 | #2 3 1' | 1'. 7_ 5 | 5 - - | 2. 3_ 2 | #1 2 7 | 6. #5_ 4 | 3 - - | 3. 4_ 3 |"
    " #2 3 3' | 2'. 1'_ 7 | 6 - 4 | 3 1' 7 | 6 #4 5 | 3 2 5, | 1 - - |";
const char* kHarbourMoonB =
    "| 6. 7_ 6 | 5 3 1' | 2'. 1'_ 6 | 5 - - | 4. 5_ 4 | 3 1 6 | #5 6 7 | 1' - - | 6. 7_ 6 |"
    " 5 3 1' | 3'. 2'_ 1' | 6 - 5 | 4 6 1' | 3 5 1' | 2 5 7, | 1 - - |";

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
  using IS = IntroStyle;
  using ES = EndingStyle;
  const std::string greensleeves = kGreensleevesVerse + std::string(kGreensleevesChorus);
  const std::string farewell = kFarewellVerse + std::string(kFarewellChorus);
  const std::string clouds = kEveningCloudsA + std::string(kEveningCloudsB);
  const std::string teaHouse = kTeaHouseA + std::string(kTeaHouseB);
  const std::string largo = kLargoOpening + std::string(kLargoMiddle) + kLargoReturn;
  const std::string largoAgain = kLargoOpening + std::string(kLargoReturn);
  return {
      {.FileName = "01.MID",
       .Title = "Greensleeves",
       .Source = "English air, sixteenth century; arranged for Durorave",
       .Tonic = kC5,
       .BeatsPerBar = 3,
       .ChordBeats = 3,
       .Tempo = 84,
       .Home = 9,
       .Tonality = Mode::Minor,
       .Intro = IS::Vamp,
       .Ending = ES::Plagal,
       .Breath = 0.92,
       .Ritard = 0.35,
       .Sections = {{.Melody = greensleeves,
                     .Lead = V(kRecorder, 0, 80),
                     .Chords = V(kNylonGuitar, 0, 78),
                     .Accompaniment = CS::Arpeggio,
                     .Bass = V(kCello, 0, 72),
                     .BassLine = BS::Held,
                     .Level = -1.0},
                    {.Melody = greensleeves,
                     .Lead = V(kViolin, 0, 84),
                     .Counter = V(kClarinet, 0, 70),
                     .Chords = V(kHarp, 0, 72),
                     .Accompaniment = CS::Arpeggio,
                     .Pad = V(kSlowStrings, 0, 78),
                     .Bass = V(kCello, 0, 72),
                     .BassLine = BS::Held,
                     .RicherHarmony = true,
                     .Ornaments = true,
                     .Level = 0.0},
                    {.Melody = greensleeves,
                     .Lead = V(kFlute, 0, 84),
                     .Double = V(kOboe, 0, 68),
                     .Chords = V(kNylonGuitar, 0, 78),
                     .Accompaniment = CS::Arpeggio,
                     .Bass = V(kCello, 0, 74),
                     .BassLine = BS::Waltz,
                     .KeyShift = 5,
                     .Level = 0.5}}},
      {.FileName = "02.MID",
       .Title = "Dreaming of Home and Mother (Song Bie)",
       .Source = "John P. Ordway, 1868; arranged for Durorave",
       .Tonic = kC5,
       .BeatsPerBar = 4,
       .ChordBeats = 2,
       .Tempo = 72,
       .Intro = IS::Phrase,
       .IntroVoice = V(kClarinet, 0, 76),
       .Ending = ES::Echo,
       .Breath = 0.88,
       .Ritard = 0.4,
       .Sections = {{.Melody = farewell,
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
                     .Ornaments = true,
                     .KeyShift = 5,
                     .Level = 0.5}}},
      {.FileName = "03.MID",
       .Title = "Evening Clouds",
       .Source = "Original tune for Durorave",
       .Tonic = kBb3,
       .BeatsPerBar = 4,
       .ChordBeats = 2,
       .Tempo = 66,
       .Intro = IS::Sweep,
       .Ending = ES::Fade,
       .Breath = 0.85,
       .Ritard = 0.45,
       .Sections = {{.Melody = clouds,
                     .Lead = V(kShakuhachi, 12, 84),
                     .Chords = V(kKoto, 0, 74),
                     .Accompaniment = CS::Arpeggio,
                     .Bass = V(kFretlessBass, 0, 90),
                     .BassLine = BS::Held,
                     .Drums = DS::Triangle,
                     .Level = -1.0},
                    {.Melody = clouds,
                     .Lead = V(kPanFlute, 12, 84),
                     .Counter = V(kCello, 0, 70),
                     .Chords = V(kStrings, 0, 62),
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
                     .Pad = V(kStrings, 0, 60),
                     .Bass = V(kFretlessBass, 0, 90),
                     .BassLine = BS::Held,
                     .Drums = DS::Triangle,
                     .Level = 0.5}}},
      {.FileName = "04.MID",
       .Title = "Minuet in G",
       .Source = "Christian Petzold, about 1725 (Notebook for Anna Magdalena Bach); arranged for "
                 "Durorave",
       .Tonic = kG4,
       .BeatsPerBar = 3,
       .ChordBeats = 3,
       .Tempo = 104,
       .Intro = IS::Vamp,
       .Ending = ES::Held,
       .Breath = 0.95,
       .Ritard = 0.25,
       .Sections = {{.Melody = kMinuetA,
                     .Lead = V(kFlute, 12, 80),
                     .Chords = V(kNylonGuitar, 0, 84),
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
                     .Counter = V(kCello, 0, 70),
                     .Chords = V(kPizzicato, 0, 100),
                     .Accompaniment = CS::Waltz,
                     .Pad = V(kStrings, 0, 58),
                     .Bass = V(kCello, 0, 76),
                     .BassLine = BS::Waltz,
                     .RicherHarmony = true,
                     .Level = 0.25}}},
      {.FileName = "05.MID",
       .Title = "Tea House in the Rain",
       .Source = "Original tune for Durorave",
       .Tonic = kA4,
       .BeatsPerBar = 4,
       .ChordBeats = 2,
       .Tempo = 100,
       .Intro = IS::Vamp,
       .Ending = ES::Arpeggio,
       .Breath = 0.96,
       .Ritard = 0.3,
       .Sections = {{.Melody = teaHouse,
                     .Lead = V(kKoto, 0, 110),
                     .Chords = V(kPizzicato, 0, 100),
                     .Accompaniment = CS::Pulse,
                     .Bass = V(kAcousticBass, 0, 100),
                     .BassLine = BS::Walking,
                     .Drums = DS::TempleBlocks,
                     .Level = -0.5},
                    {.Melody = teaHouse,
                     .Lead = V(kRecorder, 0, 84),
                     .Counter = V(kKoto, 0, 72),
                     .Chords = V(kPizzicato, 0, 100),
                     .Accompaniment = CS::Pulse,
                     .Pad = V(kSlowStrings, 0, 80),
                     .Bass = V(kAcousticBass, 0, 100),
                     .BassLine = BS::Walking,
                     .Drums = DS::TempleBlocks,
                     .RicherHarmony = true,
                     .Ornaments = true,
                     .Level = -0.5},
                    {.Melody = teaHouse,
                     .Lead = V(kViolin, 0, 86),
                     .Double = V(kFlute, 12, 70),
                     .Chords = V(kKoto, 0, 74),
                     .Accompaniment = CS::Arpeggio,
                     .Bass = V(kAcousticBass, 0, 100),
                     .BassLine = BS::Walking,
                     .Drums = DS::TempleBlocks,
                     .Level = 0.0}}},
      {.FileName = "06.MID",
       .Title = "Lullaby",
       .Source = "Johannes Brahms, Wiegenlied Op. 49 No. 4, 1868; arranged for Durorave",
       .Tonic = kEb4,
       .BeatsPerBar = 3,
       .ChordBeats = 3,
       .Tempo = 66,
       .Intro = IS::Phrase,
       .IntroVoice = V(kCelesta, 12, 70),
       .Ending = ES::Fade,
       .Breath = 0.9,
       .Ritard = 0.45,
       .Sections = {{.Melody = kLullaby,
                     .Lead = V(kRecorder, 0, 84),
                     .Chords = V(kPizzicato, 0, 84),
                     .Accompaniment = CS::Arpeggio,
                     .Bass = V(kCello, 0, 64),
                     .BassLine = BS::Held,
                     .Level = -0.5},
                    {.Melody = kLullaby,
                     .Lead = V(kFlute, 12, 78),
                     .Double = V(kCelesta, 24, 64),
                     .Chords = V(kStrings, 0, 60),
                     .Accompaniment = CS::Pad,
                     .Bass = V(kCello, 0, 64),
                     .BassLine = BS::Held,
                     .RicherHarmony = true,
                     .Ornaments = true,
                     .Level = 0.0},
                    {.Melody = kLullaby,
                     .Lead = V(kFlute, 12, 80),
                     .Counter = V(kFrenchHorn, 0, 66),
                     .Chords = V(kNylonGuitar, 0, 70),
                     .Accompaniment = CS::Arpeggio,
                     .Pad = V(kSlowStrings, 0, 80),
                     .Bass = V(kCello, 0, 64),
                     .BassLine = BS::Held,
                     .Level = -0.5}}},
      {.FileName = "07.MID",
       .Title = "Auld Lang Syne",
       .Source = "Traditional Scottish air; arranged for Durorave",
       .Tonic = kF4,
       .BeatsPerBar = 4,
       .ChordBeats = 2,
       .Tempo = 80,
       .Intro = IS::Phrase,
       .IntroVoice = V(kClarinet, 0, 76),
       .Ending = ES::Plagal,
       .Breath = 0.9,
       .Ritard = 0.35,
       .Sections = {{.Melody = kAuldLangSyne,
                     .Lead = V(kFlute, 12, 80),
                     .Chords = V(kHarp, 0, 72),
                     .Accompaniment = CS::Arpeggio,
                     .Bass = V(kCello, 0, 70),
                     .BassLine = BS::Held,
                     .Level = -1.0},
                    {.Melody = kAuldLangSyne,
                     .Lead = V(kViolin, 0, 86),
                     .Counter = V(kFrenchHorn, 0, 70),
                     .Chords = V(kNylonGuitar, 0, 74),
                     .Accompaniment = CS::Arpeggio,
                     .Bass = V(kAcousticBass, 0, 100),
                     .BassLine = BS::Walking,
                     .RicherHarmony = true,
                     .Ornaments = true,
                     .Level = -0.5},
                    {.Melody = kAuldLangSyne,
                     .Lead = V(kFlute, 0, 86),
                     .Double = V(kViolin, 0, 72),
                     .Chords = V(kHarp, 0, 74),
                     .Accompaniment = CS::Arpeggio,
                     .Pad = V(kStrings, 0, 60),
                     .Bass = V(kAcousticBass, 0, 100),
                     .BassLine = BS::RootFifth,
                     .KeyShift = 5,
                     .Level = 0.5}}},
      {.FileName = "08.MID",
       .Title = "Going Home",
       .Source =
           "Antonin Dvorak, theme of the Largo of the Symphony No. 9, 1893; arranged for Durorave",
       .Tonic = kDb4,
       .BeatsPerBar = 4,
       .ChordBeats = 2,
       .Tempo = 96,
       .Intro = IS::Chorale,
       .Ending = ES::Fade,
       .Breath = 0.93,
       .Ritard = 0.35,
       .Sections = {{.Melody = largo,
                     .Lead = V(kEnglishHorn, 0, 82),
                     .Chords = V(kStrings, 0, 62),
                     .Accompaniment = CS::Pad,
                     .Bass = V(kCello, 0, 70),
                     .BassLine = BS::Held,
                     .Level = -0.5},
                    {.Melody = largoAgain,
                     .Lead = V(kFlute, 0, 84),
                     .Counter = V(kCello, 0, 72),
                     .Chords = V(kHarp, 0, 70),
                     .Accompaniment = CS::Arpeggio,
                     .Pad = V(kSlowStrings, 0, 80),
                     .Bass = V(kCello, 0, 72),
                     .BassLine = BS::Held,
                     .RicherHarmony = true,
                     .Level = 0.5}}},
      {.FileName = "09.MID",
       .Title = "Moon over the Harbour",
       .Source = "Original tune for Durorave",
       .Tonic = kAb4,
       .BeatsPerBar = 3,
       .ChordBeats = 3,
       .Tempo = 72,
       .Intro = IS::Sweep,
       .Ending = ES::Echo,
       .Breath = 0.9,
       .Ritard = 0.4,
       .Sections = {{.Melody = kHarbourMoonA,
                     .Lead = V(kOboe, 0, 82),
                     .Chords = V(kHarp, 0, 80),
                     .Accompaniment = CS::Arpeggio,
                     .Bass = V(kAcousticBass, 0, 100),
                     .BassLine = BS::Waltz,
                     .Level = -1.0},
                    {.Melody = kHarbourMoonB,
                     .Lead = V(kViolin, 0, 86),
                     .Counter = V(kCello, 0, 70),
                     .Chords = V(kPiano, 0, 96),
                     .Accompaniment = CS::Arpeggio,
                     .Pad = V(kSlowStrings, 0, 74),
                     .Bass = V(kAcousticBass, 0, 100),
                     .BassLine = BS::Waltz,
                     .RicherHarmony = true,
                     .Level = 0.0},
                    {.Melody = kHarbourMoonA,
                     .Lead = V(kRecorder, 0, 84),
                     .Double = V(kFlute, 12, 66),
                     .Chords = V(kPiano, 0, 96),
                     .Accompaniment = CS::Arpeggio,
                     .Pad = V(kSlowStrings, 0, 76),
                     .Bass = V(kAcousticBass, 0, 100),
                     .BassLine = BS::Waltz,
                     .Ornaments = true,
                     .Level = 0.5}}},
      {.FileName = "10.MID",
       .Title = "Ode to Joy",
       .Source = "Ludwig van Beethoven, Symphony No. 9, 1824; arranged for Durorave",
       .Tonic = kD4,
       .BeatsPerBar = 4,
       .ChordBeats = 2,
       .Tempo = 88,
       .Intro = IS::Chorale,
       .Ending = ES::Arpeggio,
       .Breath = 0.95,
       .Ritard = 0.3,
       .Sections = {{.Melody = kOdeToJoy,
                     .Lead = V(kFlute, 12, 80),
                     .Chords = V(kNylonGuitar, 0, 72),
                     .Accompaniment = CS::Arpeggio,
                     .Pad = V(kSlowStrings, 0, 70),
                     .Bass = V(kAcousticBass, 0, 100),
                     .BassLine = BS::Held,
                     .Level = -1.0},
                    {.Melody = kOdeToJoy,
                     .Lead = V(kFrenchHorn, 0, 84),
                     .Chords = V(kSlowStrings, 0, 70),
                     .Accompaniment = CS::Pad,
                     .Bass = V(kAcousticBass, 0, 100),
                     .BassLine = BS::Walking,
                     .RicherHarmony = true,
                     .Ornaments = true,
                     .Level = -0.5},
                    {.Melody = kOdeToJoy,
                     .Lead = V(kViolin, 12, 88),
                     .Counter = V(kFrenchHorn, 0, 72),
                     .Chords = V(kPiano, 0, 96),
                     .Accompaniment = CS::Arpeggio,
                     .Pad = V(kSlowStrings, 0, 74),
                     .Bass = V(kAcousticBass, 0, 100),
                     .BassLine = BS::Walking,
                     .KeyShift = 5,
                     .Level = 0.5}}},
  };
}

}  // namespace durorave::tunes
