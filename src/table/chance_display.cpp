#include "table/chance_display.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "table/cards_shown.h"

namespace durorave {

std::optional<SeenCards> SeenByPlayer(const GameState& game) {
  if (!game.ShowChances || !game.RoundOpen || game.CanFlipComputerHole || game.Cards.Streets < 1 ||
      game.Cards.Streets > 4)
    return std::nullopt;
  SeenCards seen;
  for (int p = 6; p <= kLastPosition; ++p)
    if (StreetOfPosition(p) <= game.Cards.Streets)
      seen.Own.push_back(game.DealtCards[static_cast<size_t>(p)]);
  for (int p = 2; p <= 5; ++p)
    if (StreetOfPosition(p) <= game.Cards.Streets)
      seen.Opponent.push_back(game.DealtCards[static_cast<size_t>(p)]);
  return seen;
}

std::string ChancePercent(const WinChance& chance) {
  std::string text = std::to_string(std::lround(chance.Chance * 100)) + " %";
  if (!chance.Exact)
    text += " ± " + std::to_string(std::max(1L, std::lround(std::ceil(chance.Margin * 100))));
  return text;
}

ShownText ChanceCaption(const WinChance& chance, int32_t toFollow, int32_t pot) {
  if (toFollow <= 0) return Zh("Game", "勝算 %1").With(ChancePercent(chance));
  const long need = std::lround(100.0 * toFollow / (static_cast<double>(pot) + toFollow));
  return Zh("Game", "跟 $%1 博 $%2：需勝算 %3，你有 %4")
      .With(std::to_string(toFollow), std::to_string(pot), std::to_string(need) + " %",
            ChancePercent(chance));
}

void ShowChance(TableContext& table) {
  const GameState& game = table.Game;
  table.Display[MenuItem::ShowChances1].Checked = game.ShowChances;
  ControlShown& label = table.Display[Control::LabelChance];
  const std::optional<SeenCards> seen = SeenByPlayer(game);
  label.Visible = seen.has_value();
  if (!seen) {
    label.Text = Plain("");
    if (table.Chances) table.Chances->Stop();
    return;
  }
  const std::optional<WinChance> chance =
      table.Chances ? table.Chances->Figure(*seen) : ChanceToWin(*seen);
  if (!chance) {
    label.Text = Zh("Game", "勝算計算中……");
    return;
  }
  label.Text = ChanceCaption(*chance, PlayerOwes(game.BetState) ? game.ToFollow : 0, game.PotMoney);
}

void ShowChances1Click(TableContext& table) {
  table.Game.ShowChances = !table.Game.ShowChances;
  table.Window.KeepShowChances(table.Game.ShowChances);
}

}  // namespace durorave
