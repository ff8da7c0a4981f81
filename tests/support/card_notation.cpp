#include "support/card_notation.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace durorave::test {

namespace {

Card ParseCard(const std::string& word) {
  static const std::string kRanks = "23456789TJQKA";
  static const std::string kSuits = "dchs";
  if (word.size() != 2) throw std::invalid_argument("bad card " + word);
  const auto rank = kRanks.find(word[0]);
  const auto suit = kSuits.find(word[1]);
  if (rank == std::string::npos || suit == std::string::npos)
    throw std::invalid_argument("bad card " + word);
  return Card{static_cast<int32_t>(rank) + 2, static_cast<int32_t>(suit) + 1};
}

int Place(DealtCardArray& cards, std::string_view text, int first) {
  std::istringstream in{std::string(text)};
  std::string word;
  int p = first;
  while (in >> word) cards[p++] = ParseCard(word);
  return p - first;
}

}  // namespace

DealtCardArray Deal(std::string_view computer, std::string_view player) {
  DealtCardArray cards{};
  Place(cards, computer, 1);
  Place(cards, player, 6);
  return cards;
}

ClassifiedHand Classify(std::string_view hand) {
  DealtCardArray cards{};
  const int n = Place(cards, hand, 1);
  return ClassifyHand(cards, Positions(1, n), n);
}

CardSet Positions(int first, int n) {
  CardSet set = 0;
  for (int p = first; p < first + n; ++p) set |= CardSet(1u << p);
  return set;
}

}  // namespace durorave::test
