#include "numbered_notation.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace durorave::tunes {

namespace {

constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};

struct Token {
  bool Hold = false;
  bool Rest = false;
  int Pitch = 0;
  int Length = kTicksPerBeat;
};

// Reads one note or hold at text[pos], leaving pos after it. Notes need no
// space between them: "6_1'_" is two eighths.
Token ReadNote(std::string_view text, size_t& pos, int tonic) {
  const size_t begin = pos;
  auto fail = [&] {
    throw std::invalid_argument("not a note at \"" + std::string(text.substr(begin, 8)) + "\"");
  };
  Token token;
  if (text[pos] == '-') {
    ++pos;
    token.Hold = true;
    return token;
  }
  int shift = 0;
  if (text[pos] == '#' || text[pos] == 'b') shift = text[pos++] == '#' ? 1 : -1;
  if (pos >= text.size() || text[pos] < '0' || text[pos] > '7') fail();
  const int degree = text[pos++] - '0';
  token.Rest = degree == 0;
  int octave = 0;
  for (; pos < text.size() && (text[pos] == '\'' || text[pos] == ','); ++pos)
    octave += text[pos] == '\'' ? 1 : -1;
  for (; pos < text.size() && text[pos] == '_'; ++pos) token.Length /= 2;
  if (pos < text.size() && text[pos] == '.') {
    token.Length += token.Length / 2;
    ++pos;
  }
  if (!token.Rest) token.Pitch = tonic + kMajorScale[degree - 1] + shift + 12 * octave;
  return token;
}

}  // namespace

Melody ParseNumberedNotation(std::string_view text, int tonic, int beatsPerBar) {
  const int barTicks = beatsPerBar * kTicksPerBeat;
  Melody melody;
  // Bar -1 is the pickup, if the text does not open with a bar line.
  int bar = -1;
  int inBar = 0;
  int tick = 0;
  bool lastWasRest = true;
  auto closeBar = [&]() {
    if (bar == -1) {
      if (inBar >= barTicks) throw std::invalid_argument("the pickup fills a whole bar");
      melody.PickupTicks = inBar;
      for (MelodyNote& note : melody.Notes) note.Start -= inBar;
      tick = 0;
    } else if (inBar == 0) {
      return;  // a double bar line
    } else if (inBar != barTicks) {
      throw std::invalid_argument("bar " + std::to_string(bar + 1) + " holds " +
                                  std::to_string(inBar) + " ticks instead of " +
                                  std::to_string(barTicks));
    } else {
      ++melody.Bars;
    }
    ++bar;
    inBar = 0;
  };

  size_t pos = 0;
  while (pos < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[pos]))) {
      ++pos;
      continue;
    }
    if (text[pos] == '|') {
      closeBar();
      ++pos;
      continue;
    }
    const Token token = ReadNote(text, pos, tonic);
    if (token.Hold) {
      if (!lastWasRest) melody.Notes.back().Length += kTicksPerBeat;
    } else {
      lastWasRest = token.Rest;
      if (!token.Rest) melody.Notes.push_back({tick, token.Length, token.Pitch});
    }
    const int length = token.Hold ? kTicksPerBeat : token.Length;
    tick += length;
    inBar += length;
  }
  closeBar();
  if (melody.Bars == 0) throw std::invalid_argument("no full bar");
  return melody;
}

}  // namespace durorave::tunes
