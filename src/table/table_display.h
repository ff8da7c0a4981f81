#pragma once

#include <array>
#include <string>

#include "core/card.h"
#include "core/shown_text.h"
#include "table/table_controls.h"

namespace durorave {

struct ControlShown {
  bool Visible = true;
  bool Enabled = true;
  // A label's or button's caption, or the stake box's text (Plain).
  ShownText Text;
  friend bool operator==(const ControlShown&, const ControlShown&) = default;
};

struct CardShown {
  Card Face;  // what the card shows when face up
  bool FaceUp = false;
  friend bool operator==(const CardShown&, const CardShown&) = default;
};

struct MenuItemShown {
  bool Enabled = true;
  bool Checked = false;
  ShownText Caption;
  ShownText Tip;  // why the item is disabled; empty when nothing needs saying
  friend bool operator==(const MenuItemShown&, const MenuItemShown&) = default;
};

// Everything the table window shows. The logic writes it from the game's
// state and never reads it to decide; every window only draws it, so no
// window keeps state of its own that the game relies on.
struct TableDisplay {
  std::array<ControlShown, kControlCount> Controls;
  std::array<CardShown, kLastPosition + 1> Cards;  // by table position; 0 unused
  std::array<MenuItemShown, kMenuItemCount> Menu;

  ControlShown& operator[](Control control) { return Controls[static_cast<size_t>(control)]; }
  const ControlShown& operator[](Control control) const {
    return Controls[static_cast<size_t>(control)];
  }
  MenuItemShown& operator[](MenuItem item) { return Menu[static_cast<size_t>(item)]; }
  const MenuItemShown& operator[](MenuItem item) const { return Menu[static_cast<size_t>(item)]; }
  CardShown& CardAt(int position) { return Cards[static_cast<size_t>(position)]; }
  const CardShown& CardAt(int position) const { return Cards[static_cast<size_t>(position)]; }

  friend bool operator==(const TableDisplay&, const TableDisplay&) = default;
};

}  // namespace durorave
