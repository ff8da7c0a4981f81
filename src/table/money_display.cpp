#include "table/money_display.h"

#include <cstdint>
#include <string>

namespace durorave {

namespace {

// A pile of nine or ten chips numbered first .. last, the highest number at
// the bottom: shows the d lowest chips on screen. A digit outside 0..9 has no
// pile size and leaves the pile as it was.
void ShowPile(TableDisplay& shown, int first, int last, int d) {
  if (d < 0 || d > 9) return;
  for (int n = first; n <= last; ++n) shown[ChipControl(n)].Visible = n > last - d;
}

// "$" and the amount. Appended rather than written "$" + text: GCC 12 at -O3
// warns (-Wrestrict) inside the string's insert that the sum makes.
std::string InDollars(int32_t amount) {
  std::string text = "$";
  text += std::to_string(amount);
  return text;
}

}  // namespace

void ShowMoney(const GameState& game, TableDisplay& shown) {
  shown[Control::LabelComputerMoney].Text = Plain(std::to_string(game.ComputerMoney));
  shown[Control::LabelPlayerMoney].Text = Plain(InDollars(game.PlayerMoney));
  shown[Control::LabelPotMoney].Text = Plain(InDollars(game.PotMoney));

  // The amount the four digit piles show, and the blue five-thousand chips.
  const int32_t p = game.PlayerMoney;
  int32_t d = p;
  int blueChips = 0;
  bool inRange = true;  // 10000 .. 20000, where the blue chips take part
  if (p == 10000 || p == 20000) {
    d = 9999;
    blueChips = p == 20000 ? 2 : 0;
  } else if (p > 10000 && p < 15000) {
    d = p - 5000;
    blueChips = 1;
  } else if (p >= 15000 && p < 20000) {
    // Both blue chips, so that the piles always add up to the money.
    d = p - 10000;
    blueChips = 2;
  } else {
    inRange = false;
  }

  const int32_t thousands = d / 1000;
  const int32_t hundreds = (d - 1000 * thousands) / 100;
  const int32_t tens = (d - 1000 * thousands - 100 * hundreds) / 10;
  const int32_t ones = d - 1000 * thousands - 100 * hundreds - 10 * tens;
  ShowPile(shown, 1, 10, ones);
  ShowPile(shown, 12, 20, tens);
  ShowPile(shown, 22, 30, hundreds);
  ShowPile(shown, 32, 40, thousands);

  shown[Control::Chip42].Visible = blueChips >= 1;
  shown[Control::Chip41].Visible = blueChips == 2;
  // The top white chip completes ten ones for 10000 and 20000.
  if (p == 10000 || p == 20000)
    shown[Control::Chip1].Visible = true;
  else if (!inRange)
    shown[Control::Chip1].Visible = false;
}

}  // namespace durorave
