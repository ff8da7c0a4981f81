#include "table/table_screen.h"

#include <exception>

#include "platform/platform_error.h"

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
    } catch (const PlatformError&) {
      unsaved = std::current_exception();
    }
    handler();
    if (unsaved) std::rethrow_exception(unsaved);
  });
}

void Click(TableContext& table, Control control) {
  switch (control) {
    case Control::BtRunGame:
      return BtRunGameClick(table);
    case Control::BtDialogFollow:
      return BtDialogFollowClick(table);
    case Control::BtRaise:
      return BtRaiseClick(table);
    case Control::Card1:
      return Card1Click(table);
    case Control::Card6:
      return Card6Click(table);
    default:
      return;
  }
}

void Choose(TableContext& table, MenuItem item) {
  const int first = static_cast<int>(MenuItem::Music11);
  const int index = static_cast<int>(item);
  if (index >= first && index < first + 10) return MusicItemClick(table, index - first + 1);
  switch (item) {
    case MenuItem::CutCard:
      return CutCardClick(table);
    case MenuItem::PlayerRec:
      return PlayerRecClick(table);
    case MenuItem::HandHistory1:
      return HandHistory1Click(table);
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
    default:
      return;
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

bool IsClickable(Control control) {
  switch (control) {
    case Control::BtRunGame:
    case Control::BtDialogFollow:
    case Control::BtRaise:
    case Control::Card1:
    case Control::Card6:
      return true;
    default:
      return false;
  }
}

}  // namespace durorave
