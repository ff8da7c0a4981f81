#pragma once

#include <array>
#include <optional>
#include <string>

namespace durorave {

enum class LobbyControl { BtStart, btNewPlayer, BtEndGame, Label1, BtStatistics };
inline constexpr size_t kLobbyControlCount = 5;

struct LobbyControlShown {
  bool Enabled = true;
  // Where the control has been moved to, its top-left corner; none: where
  // the layout puts it.
  std::optional<std::pair<int, int>> MovedTo;
  friend bool operator==(const LobbyControlShown&, const LobbyControlShown&) = default;
};

// Everything the lobby window shows. The lobby's logic and its dialogs write
// it; the window only draws it. Texts are UTF-8.
struct LobbyDisplay {
  // The ranking grid by row and column: row 0 the headers, column 0 the titles.
  std::array<std::array<std::string, 3>, 10> Grid;
  // Label1: the chosen player's name.
  std::string ChosenName;
  // The ranking row shown chosen, 1..9; 0 when the chosen player is no
  // listed row (a player just registered, or one who fell out of the ranking).
  int SelectedRow = 0;
  std::array<LobbyControlShown, kLobbyControlCount> Controls{};
  bool Shown = true;

  LobbyControlShown& operator[](LobbyControl control) {
    return Controls[static_cast<size_t>(control)];
  }
  const LobbyControlShown& operator[](LobbyControl control) const {
    return Controls[static_cast<size_t>(control)];
  }
  friend bool operator==(const LobbyDisplay&, const LobbyDisplay&) = default;
};

}  // namespace durorave
