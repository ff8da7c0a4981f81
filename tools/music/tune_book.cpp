#include "tune_book.h"

#include <string>

namespace durorave::tunes {

namespace {

// General MIDI programs, counted from 0.
enum Program {
  kPiano = 0,
  kCelesta = 8,
  kMusicBox = 10,
  kVibraphone = 11,
  kDulcimer = 15,
  kNylonGuitar = 24,
  kAcousticBass = 32,
  kFretlessBass = 35,
  kViolin = 40,
  kCello = 42,
  kPizzicato = 45,
  kHarp = 46,
  kStrings = 48,
  kSlowStrings = 49,
  kEnglishHorn = 69,
  kClarinet = 71,
  kFlute = 73,
  kPanFlute = 75,
  kShakuhachi = 77,
  kKoto = 107,
};

constexpr int kD4 = 62;
constexpr int kF4 = 65;
constexpr int kG4 = 67;

// 茉莉花, the Jiangsu version; ends on the fifth degree, as sung.
const char* kJasmine =
    "| 3 3_5_ | 6_1'_ 6_5_ | 5 5_6_ | 5 - "
    "| 3 3_5_ | 6_1'_ 6_5_ | 5 5_6_ | 5 - "
    "| 5 5 | 5 3_5_ | 6 6 | 5 - "
    "| 3 2_3_ | 5 3_2_ | 1 1_2_ | 1 - "
    "| 3_2_ 1_3_ | 2 - | 3 5 | 6_1'_ 5 "
    "| 2 3_5_ | 2_3_ 1_6,_ | 5, - "
    "| 6,_1_ 2_3_ | 1_2_ 1_6,_ | 5, - |";

// J. P. Ordway's "Dreaming of Home and Mother" (1851), sung in Chinese as 送別.
const char* kFarewellVerse =
    "| 5 3_5_ 1' - | 6 1' 5 - | 5 1_2_ 3 2_1_ | 2 - - 0 "
    "| 5 3_5_ 1'. 7_ | 6 1' 5 - | 5 2_3_ 4. 7,_ | 1 - - 0 |";
const char* kFarewellChorus =
    "| 6 1' 1' - | 7 6_7_ 1' - | 6_7_ 1'_6_ 6_5_ 3_1_ | 2 - - 0 "
    "| 5 3_5_ 1'. 7_ | 6 1' 5 - | 5 2_3_ 4. 7,_ | 1 - - 0 |";

// Our own, in the five-note scale.
const char* kEveningCloudsA =
    "| 3 5_6_ 5 3_2_ | 1 2_3_ 2 - | 3 5_6_ 1'_6_ 5_3_ | 2 - - - "
    "| 3 5_6_ 5 3_2_ | 1 2_3_ 5 6_5_ | 3 2_1_ 2 3_5_ | 1 - - - |";
const char* kEveningCloudsB =
    "| 6 1'_2'_ 1' 6_5_ | 6 5_3_ 5 - | 6 1'_6_ 5 3_2_ | 3 - - - "
    "| 5 6_1'_ 6_5_ 3_2_ | 1 2_3_ 5 3_2_ | 1 6,_1_ 2 3_2_ | 1 - - - |";

// The Minuet in G major of the Notebook for Anna Magdalena Bach (1725),
// by Christian Petzold.
const char* kMinuetA =
    "| 5 1_2_3_4_ | 5 1 1 | 6 4_5_6_7_ | 1' 1 1 | 4 5_4_3_2_ | 3 4_3_2_1_ | 7,_1_2_3_ 1 | 2 - - "
    "| 5 1_2_3_4_ | 5 1 1 | 6 4_5_6_7_ | 1' 1 1 | 4 5_4_3_2_ | 3 4_3_2_1_ | 2 3_2_1_7,_ | 1 - - |";
const char* kMinuetB =
    "| 3' 1'_2'_3'_1'_ | 2' 5_6_7_5_ | 1' 6_7_1'_5_ | #4 3_#4_ 2 | 2_3_#4_5_6_7_ | 1' 7 6 "
    "| 7 2 #4 | 5 - - "
    "| 5 1_7,_ 1 | 6 1_7,_ 1 | 5 4 3 | 2_1_7,_1_ 2 | 5,_6,_7,_1_2_3_ | 4 3 2 | 3_5_ 1 7, | 1 - - |";

// Our own, in the five-note scale.
const char* kTeaHouseA =
    "| 5_6_ 5_3_ 2 3_5_ | 6 5_6_ 1' - | 6_1'_ 6_5_ 3 5_3_ | 2 - - 0 "
    "| 5_6_ 5_3_ 2 3_5_ | 6 1'_6_ 5 3_5_ | 2_3_ 2_1_ 6, 2_1_ | 1 - - 0 |";
const char* kTeaHouseB =
    "| 3 5_6_ 1' 6_1'_ | 2' 1'_6_ 5 - | 6_5_ 3_5_ 6 1'_6_ | 5 - - 0 "
    "| 3 5_6_ 1' 2'_3'_ | 2' 1'_6_ 5 6_1'_ | 5_3_ 2_3_ 1 6,_1_ | 1 - - 0 |";

// Johannes Brahms, Wiegenlied, Op. 49 No. 4 (1868).
const char* kLullaby =
    "3_ 3_ | 5 - 3_ 3_ | 5 - 3_ 5_ | 1' 7 6 | 6 5 2_ 3_ | 4 2 2_ 3_ | 4 - 2_ 4_ | 7_ 6_ 5 7 "
    "| 1' - 1_ 1_ | 1' - 6_ 4_ | 5 - 3_ 1_ | 4 5 6 | 5 - 1_ 1_ | 1' - 6_ 4_ | 5 - 3_ 1_ "
    "| 4 3 2 | 1 - - |";

// Auld Lang Syne, the Scottish air.
const char* kAuldLangSyne =
    "5, | 1. 1_ 1 3 | 2. 1_ 2 3 | 1. 1_ 3 5 | 6 - - 6 | 5. 3_ 3 1 | 2. 1_ 2 3 | 1. 6,_ 6, 5, "
    "| 1 - - 6 | 5. 3_ 3 1 | 2. 1_ 2 6 | 5. 3_ 3 5 | 6 - - 1' | 5. 3_ 3 1 | 2. 1_ 2 3 "
    "| 1. 6,_ 6, 5, | 1 - - - |";

// The theme of the Largo of Antonín Dvořák's Symphony No. 9 (1893), and a
// middle part of our own.
const char* kLargoTheme =
    "| 3. 5_ 5 - | 3. 2_ 1 - | 2 3 5 3 | 2 - - - | 3. 5_ 5 - | 3. 2_ 1 - | 2 3 2. 1_ | 1 - - - |";
const char* kLargoMiddle =
    "| 5. 6_ 1' - | 6. 5_ 3 - | 5 6 1' 6 | 5 - - - | 3. 5_ 6 5 | 3. 2_ 1 - | 2 3 5. 3_ | 2 - - - |";

// Our own, a flowing tune in the five-note scale.
const char* kHarbourMoonA =
    "| 1'_6_ 5_6_ 1' 2'_1'_ | 6 5_3_ 5 - | 6_5_ 3_2_ 3 5_6_ | 2 - - - "
    "| 1'_6_ 5_6_ 1' 2'_3'_ | 2'_1'_ 6_5_ 6 - | 5_3_ 2_3_ 5 3_2_ | 1 - - - |";
const char* kHarbourMoonB =
    "| 3 5 6 1'_2'_ | 3' 2'_1'_ 2' - | 1'_6_ 5_6_ 1' 6_5_ | 3 - - - "
    "| 3 5 6 1'_2'_ | 3' 5'_3'_ 2' 1'_6_ | 5_6_ 1'_2'_ 3'_2'_ 1'_6_ | 1' - - - |";

// Ludwig van Beethoven, the "Ode to Joy" of the Symphony No. 9 (1824).
const char* kOdeToJoy =
    "| 3 3 4 5 | 5 4 3 2 | 1 1 2 3 | 3. 2_ 2 - | 3 3 4 5 | 5 4 3 2 | 1 1 2 3 | 2. 1_ 1 - "
    "| 2 2 3 1 | 2 3_4_ 3 1 | 2 3_4_ 3 2 | 1 2 5, - | 3 3 4 5 | 5 4 3 2 | 1 1 2 3 | 2. 1_ 1 - |";

}  // namespace

std::vector<Tune> TuneBook() {
  const auto Pad = ChordStyle::Pad, Arpeggio = ChordStyle::Arpeggio, Waltz = ChordStyle::Waltz;
  const auto held = BassStyle::Held, rootFifth = BassStyle::RootFifth, waltz = BassStyle::Waltz;
  const auto None = DrumStyle::None, Gentle = DrumStyle::Gentle, Shaker = DrumStyle::Shaker,
             Woodblock = DrumStyle::Woodblock, Brush = DrumStyle::Brush;
  const std::string farewell = kFarewellVerse + std::string(kFarewellChorus);
  const std::string clouds = kEveningCloudsA + std::string(kEveningCloudsB);
  const std::string teaHouse = kTeaHouseA + std::string(kTeaHouseB);
  const std::string harbour = kHarbourMoonA + std::string(kHarbourMoonB);
  const std::string harbourReturn = kHarbourMoonB + std::string(kHarbourMoonA);
  return {
      {"01.MID",
       "Mo Li Hua (Jasmine Flower)",
       "Traditional Jiangsu folk song, arranged for Durorave",
       kF4,
       2,
       2,
       66,
       {{kJasmine,
         {kFlute, 12, 72},
         {},
         {kKoto, 0, 56},
         Arpeggio,
         {kFretlessBass, 0, 70},
         held,
         None},
        {kJasmine,
         {kKoto, 12, 82},
         {},
         {kSlowStrings, 0, 50},
         Pad,
         {kFretlessBass, 0, 70},
         rootFifth,
         Woodblock},
        {kJasmine,
         {kFlute, 12, 74},
         Voice{kViolin, 0, 50},
         {kKoto, 0, 56},
         Arpeggio,
         {kFretlessBass, 0, 70},
         rootFifth,
         Woodblock}}},
      {"02.MID",
       "Dreaming of Home and Mother (Song Bie)",
       "John P. Ordway, 1851; arranged for Durorave",
       kD4,
       4,
       2,
       72,
       {{farewell,
         {kPiano, 12, 72},
         {},
         {kSlowStrings, 0, 48},
         Pad,
         {kAcousticBass, 0, 68},
         held,
         None},
        {farewell,
         {kFlute, 12, 70},
         {},
         {kPiano, 0, 50},
         Arpeggio,
         {kAcousticBass, 0, 68},
         rootFifth,
         Brush},
        {kFarewellChorus,
         {kViolin, 12, 70},
         Voice{kFlute, 12, 44},
         {kPiano, 0, 50},
         Arpeggio,
         {kAcousticBass, 0, 68},
         rootFifth,
         Brush}}},
      {"03.MID",
       "Evening Clouds",
       "Original tune for Durorave",
       kD4,
       4,
       2,
       80,
       {{clouds,
         {kDulcimer, 12, 74},
         {},
         {kKoto, 0, 54},
         Arpeggio,
         {kFretlessBass, 0, 70},
         held,
         None},
        {clouds,
         {kFlute, 12, 70},
         {},
         {kSlowStrings, 0, 50},
         Pad,
         {kFretlessBass, 0, 70},
         rootFifth,
         Woodblock},
        {clouds,
         {kKoto, 12, 80},
         Voice{kFlute, 24, 40},
         {kSlowStrings, 0, 50},
         Pad,
         {kFretlessBass, 0, 70},
         rootFifth,
         Woodblock}}},
      {"04.MID",
       "Minuet in G",
       "Christian Petzold, about 1725 (Notebook for Anna Magdalena Bach); arranged for Durorave",
       kG4,
       3,
       3,
       96,
       {{kMinuetA,
         {kFlute, 12, 70},
         {},
         {kPizzicato, 0, 54},
         Waltz,
         {kAcousticBass, 0, 70},
         waltz,
         None},
        {kMinuetB,
         {kClarinet, 0, 74},
         {},
         {kHarp, 0, 52},
         Arpeggio,
         {kAcousticBass, 0, 70},
         waltz,
         DrumStyle::Waltz},
        {kMinuetA,
         {kFlute, 12, 72},
         Voice{kViolin, 0, 48},
         {kPizzicato, 0, 54},
         Waltz,
         {kAcousticBass, 0, 70},
         waltz,
         DrumStyle::Waltz}}},
      {"05.MID",
       "Tea House in the Rain",
       "Original tune for Durorave",
       kG4,
       4,
       2,
       88,
       {{teaHouse,
         {kViolin, 0, 66},
         {},
         {kKoto, 0, 54},
         Arpeggio,
         {kFretlessBass, 0, 70},
         held,
         Woodblock},
        {teaHouse,
         {kKoto, 12, 80},
         {},
         {kStrings, 0, 46},
         Pad,
         {kFretlessBass, 0, 70},
         rootFifth,
         Shaker},
        {teaHouse,
         {kPanFlute, 12, 70},
         Voice{kViolin, 0, 46},
         {kKoto, 0, 54},
         Arpeggio,
         {kFretlessBass, 0, 70},
         rootFifth,
         Woodblock}}},
      {"06.MID",
       "Lullaby",
       "Johannes Brahms, Wiegenlied Op. 49 No. 4, 1868; arranged for Durorave",
       kF4,
       3,
       3,
       60,
       {{kLullaby,
         {kMusicBox, 12, 72},
         {},
         {kSlowStrings, 0, 46},
         Pad,
         {kFretlessBass, 0, 60},
         held,
         Gentle},
        {kLullaby,
         {kFlute, 12, 64},
         Voice{kCelesta, 12, 40},
         {kHarp, 0, 50},
         Arpeggio,
         {kFretlessBass, 0, 60},
         waltz,
         Gentle},
        {kLullaby,
         {kMusicBox, 12, 70},
         {},
         {kHarp, 0, 50},
         Arpeggio,
         {kFretlessBass, 0, 60},
         held,
         Gentle}}},
      {"07.MID",
       "Auld Lang Syne",
       "Traditional Scottish air; arranged for Durorave",
       kF4,
       4,
       2,
       80,
       {{kAuldLangSyne,
         {kShakuhachi, 0, 76},
         {},
         {kKoto, 0, 52},
         Arpeggio,
         {kFretlessBass, 0, 68},
         held,
         None},
        {kAuldLangSyne,
         {kFlute, 12, 70},
         {},
         {kSlowStrings, 0, 48},
         Pad,
         {kFretlessBass, 0, 68},
         rootFifth,
         Brush},
        {kAuldLangSyne,
         {kKoto, 12, 80},
         Voice{kShakuhachi, 0, 48},
         {kSlowStrings, 0, 48},
         Pad,
         {kFretlessBass, 0, 68},
         rootFifth,
         Brush}}},
      {"08.MID",
       "Going Home",
       "Antonin Dvorak, theme of the Largo of the Symphony No. 9, 1893, with a middle part of our "
       "own; arranged for Durorave",
       kD4,
       4,
       2,
       58,
       {{kLargoTheme,
         {kEnglishHorn, 0, 74},
         {},
         {kSlowStrings, 0, 50},
         Pad,
         {kCello, 0, 62},
         held,
         None},
        {kLargoMiddle,
         {kFlute, 12, 64},
         {},
         {kHarp, 0, 50},
         Arpeggio,
         {kCello, 0, 62},
         held,
         Gentle},
        {kLargoTheme,
         {kEnglishHorn, 0, 76},
         Voice{kCello, -12, 46},
         {kSlowStrings, 0, 50},
         Pad,
         {kCello, 0, 62},
         held,
         Gentle}}},
      {"09.MID",
       "Moon over the Harbour",
       "Original tune for Durorave",
       kF4,
       4,
       2,
       76,
       {{harbour,
         {kFlute, 0, 70},
         {},
         {kKoto, 0, 54},
         Arpeggio,
         {kFretlessBass, 0, 68},
         held,
         None},
        {harbour,
         {kKoto, 0, 80},
         {},
         {kStrings, 0, 46},
         Pad,
         {kFretlessBass, 0, 68},
         rootFifth,
         Shaker},
        {harbourReturn,
         {kFlute, 0, 72},
         Voice{kViolin, -12, 46},
         {kKoto, 0, 54},
         Arpeggio,
         {kFretlessBass, 0, 68},
         rootFifth,
         Shaker}}},
      {"10.MID",
       "Ode to Joy",
       "Ludwig van Beethoven, Symphony No. 9, 1824; arranged for Durorave",
       kD4,
       4,
       2,
       84,
       {{kOdeToJoy,
         {kVibraphone, 12, 70},
         {},
         {kNylonGuitar, 0, 56},
         Arpeggio,
         {kAcousticBass, 0, 68},
         held,
         None},
        {kOdeToJoy,
         {kFlute, 12, 68},
         {},
         {kSlowStrings, 0, 48},
         Pad,
         {kAcousticBass, 0, 68},
         rootFifth,
         Brush},
        {kOdeToJoy,
         {kPiano, 12, 72},
         Voice{kStrings, 0, 46},
         {kHarp, 0, 50},
         Arpeggio,
         {kAcousticBass, 0, 68},
         rootFifth,
         Brush}}},
  };
}

}  // namespace durorave::tunes
