#include "table/table_screen.h"

#include <exception>

#include "table/chance_display.h"

namespace durorave {

namespace {

// The player sees what the handler did, also when an error ended it.
template <typename Handler>
void ThenRender(TableContext& table, Handler&& handler) {
  try {
    handler();
  } catch (...) {
    table.Window.Render(table.Display);
    throw;
  }
  ShowChance(table);
  table.Window.Render(table.Display);
}

// A handler that may save starts once the save that opened the table has
// ended, so that no two saves interleave. That save's failure is shown once
// the handler has run: the player's move is not lost to it.
template <typename Handler>
void AfterOpeningSave(TableContext& table, Handler&& handler) {
  ThenRender(table, [&] {
    std::exception_ptr unsaved;
    try {
      table.Host.FinishOpeningSave();
    } catch (...) {
      unsaved = std::current_exception();
    }
    handler();
    if (unsaved) std::rethrow_exception(unsaved);
  });
}

using ControlHandler = void (*)(TableContext&);

// The one list of the controls that take a click; every other control has none.
ControlHandler ClickHandler(Control control) {
  switch (control) {
    case Control::BtRunGame:
      return BtRunGameClick;
    case Control::BtDialogFollow:
      return BtDialogFollowClick;
    case Control::BtRaise:
      return BtRaiseClick;
    case Control::Card1:
      return Card1Click;
    case Control::Card6:
      return Card6Click;
    default:
      return nullptr;
  }
}

void Click(TableContext& table, Control control) {
  if (const ControlHandler handler = ClickHandler(control)) handler(table);
}

// Every menu item is a case: one added without a handler does not compile
// (-Wswitch, an error in the checked build).
void Choose(TableContext& table, MenuItem item) {
  switch (item) {
    DURORAVE_MUSIC_TRACK_ITEMS(DURORAVE_MENU_ITEM_CASE) {
      return MusicItemClick(table, TrackOf(item));
    }
    case MenuItem::CutCard:
      return CutCardClick(table);
    case MenuItem::PlayerRec:
      return PlayerRecClick(table);
    case MenuItem::HandHistory1:
      return HandHistory1Click(table);
    case MenuItem::Statistics1:
      return Statistics1Click(table);
    case MenuItem::Exit1:
      return Exit1Click(table);
    case MenuItem::Mini1:
      return Mini1Click(table);
    case MenuItem::Max1:
      return Max1Click(table);
    case MenuItem::MusicRandom1:
      return MusicRandom1Click(table);
    case MenuItem::NoMusic1:
      return NoMusic1Click(table);
    case MenuItem::HowToPlay1:
      return HowToPlay1Click(table);
    case MenuItem::AboutDurorave1:
      return AboutDurorave1Click(table);
    case MenuItem::ShowChances1:
      return ShowChances1Click(table);
  }
}

}  // namespace

void TableWindowOpened(TableContext& table) {
  ThenRender(table, [&] {
    // A new window's stake box is empty.
    table.Game.StakeText.clear();
    StartMatch(table);
  });
}

void ClickControl(TableContext& table, Control control) {
  AfterOpeningSave(table, [&] { Click(table, control); });
}

void StakeTextEdited(TableContext& table, const std::string& text) {
  ThenRender(table, [&] {
    table.Game.StakeText = text;
    table.Display[Control::EdFollowAmount].Text = Plain(text);
  });
}

void ChooseMenuItem(TableContext& table, MenuItem item) {
  AfterOpeningSave(table, [&] { Choose(table, item); });
}

void TimerTick(TableContext& table) {
  AfterOpeningSave(table, [&] { MusicTimerTick(table); });
}

void ChanceFound(TableContext& table) {
  ThenRender(table, [] {});
}

bool IsClickable(Control control) { return ClickHandler(control) != nullptr; }

}  // namespace durorave
