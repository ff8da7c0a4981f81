// The ten tunes as written: ten different pieces, not one form ten times.
#include "music/tune_book.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "built_tune.h"
#include "music/arranger.h"
#include "music/numbered_notation.h"

namespace durorave::tunes {
namespace {

// Four notes in a row, as the three steps between them in semitones: the
// same figure in any key.
using Figure = std::tuple<int, int, int>;

std::set<Figure> Figures(const Tune& tune) {
  std::set<Figure> figures;
  std::set<std::string> melodies;
  for (const Section& s : tune.Sections) {
    if (!melodies.insert(s.Melody).second) continue;
    const std::vector<MelodyNote> notes =
        ParseNumberedNotation(s.Melody, tune.Tonic, tune.BeatsPerBar).Notes;
    for (size_t i = 0; i + 3 < notes.size(); ++i)
      figures.insert({notes[i + 1].Pitch - notes[i].Pitch, notes[i + 2].Pitch - notes[i + 1].Pitch,
                      notes[i + 3].Pitch - notes[i + 2].Pitch});
  }
  return figures;
}

bool OurOwn(const Tune& tune) { return tune.Source.starts_with("Original tune"); }

// The three tunes of our own share fewer than a fifth of their four-note
// figures, counted against the tune with fewer.
TEST(TuneBook, OwnTunesAreMelodicallyDistinct) {
  std::vector<Tune> own;
  for (const Tune& tune : TuneBook())
    if (OurOwn(tune)) own.push_back(tune);
  ASSERT_EQ(own.size(), 3u);
  for (size_t a = 0; a < own.size(); ++a)
    for (size_t b = a + 1; b < own.size(); ++b) {
      const std::set<Figure> x = Figures(own[a]), y = Figures(own[b]);
      size_t shared = 0;
      for (const Figure& f : x) shared += y.count(f);
      EXPECT_LT(double(shared), 0.2 * double(std::min(x.size(), y.size())))
          << own[a].Title << " and " << own[b].Title << " share " << shared << " of " << x.size()
          << " and " << y.size() << " figures";
    }
}

// Each tune opens and closes its own way: no two share both, and no
// opening or close serves more than three.
TEST(TuneBook, EachTuneHasItsOwnOpeningAndClose) {
  std::set<std::pair<IntroStyle, EndingStyle>> pairs;
  std::map<IntroStyle, int> intros;
  std::map<EndingStyle, int> endings;
  for (const Tune& tune : TuneBook()) {
    EXPECT_TRUE(pairs.insert({tune.Intro, tune.Ending}).second) << tune.Title;
    ++intros[tune.Intro];
    ++endings[tune.Ending];
  }
  for (const auto& [style, count] : intros) EXPECT_LE(count, 3) << int(style);
  for (const auto& [style, count] : endings) EXPECT_LE(count, 3) << int(style);
}

// No pass repeats another: each changes the melody, its key, its lead, its
// accompaniment or its second voice.
TEST(TuneBook, EveryPassDiffersFromTheOthers) {
  for (const Tune& tune : TuneBook()) {
    std::set<std::tuple<std::string, int, int, int, int, int, bool>> passes;
    for (const Section& s : tune.Sections) {
      const int second = s.Double ? s.Double->Program : s.Counter ? 1000 + s.Counter->Program : -1;
      EXPECT_TRUE(passes
                      .insert({s.Melody, s.KeyShift, s.Lead.Program, s.Chords.Program,
                               int(s.Accompaniment), second, s.Ornaments})
                      .second)
          << tune.Title;
    }
  }
}

// Every run writes the same bytes: arranged here, in another process than
// the build's, each tune is the file the build wrote (durorave-make-tunes
// gives tune k the variation k).
TEST(TuneBook, ArrangesToTheSameBytesEveryTime) {
  const MeasuredFonts fonts = ReadMeasuredFonts(DURORAVE_VOICE_DATA_DIR);
  const std::vector<Tune> book = TuneBook();
  for (size_t k = 0; k < book.size(); ++k)
    EXPECT_EQ(Arrange(book[k], uint32_t(k + 1), fonts).File, test::ReadBuiltTune(int(k) + 1))
        << book[k].FileName;
}

}  // namespace
}  // namespace durorave::tunes
