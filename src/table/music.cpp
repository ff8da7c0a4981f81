#include "table/music.h"

#include "platform/game_files.h"
#include "table/table_screen.h"

namespace durorave {

namespace {

void CheckOnly(TableWindow& window, MenuItem checked) {
  for (int track = 1; track <= 10; ++track) window.SetMenuChecked(MusicItem(track), false);
  window.SetMenuChecked(MenuItem::MusicRandom1, false);
  window.SetMenuChecked(MenuItem::NoMusic1, false);
  window.SetMenuChecked(checked, true);
}

// Plays the file the player is named on; the track is remembered only once it plays.
void OpenAndPlay(TableContext& table, int index) {
  table.Player.Open();
  table.Player.Play();
  table.Game.MusicTrack = index;
}

}  // namespace

void MarkCaption(TableContext& table, int n) {
  if (n >= 1 && n <= 10) {
    const MenuItem item = MusicItem(n);
    table.Window.SetMenuCaption(item, table.Window.MenuCaption(item) + " *");
  }
  UnMarkCaption(table, table.Game.MusicTrack);
}

void UnMarkCaption(TableContext& table, int i) {
  const auto index = static_cast<unsigned>(i);
  if (index > 9) return;
  table.Window.SetMenuCaption(MusicItem(static_cast<int>(index) + 1),
                              "Music &" + std::to_string(index + 1));
}

void MusicItemClick(TableContext& table, int track) {
  table.Player.SetFileName(MusicFilePath(track));
  CheckOnly(table.Window, MusicItem(track));
  UnMarkCaption(table, table.Game.MusicTrack);
  OpenAndPlay(table, track - 1);
}

void MusicRandom1Click(TableContext& table) {
  int index = 0;
  if (table.Game.MusicTrack > 99) {
    MarkCaption(table, 1);
  } else {
    index = Random(table.Game.Random, 10);
    MarkCaption(table, index + 1);
  }
  table.Player.SetFileName(MusicFilePath(index + 1));
  OpenAndPlay(table, index);
  CheckOnly(table.Window, MenuItem::MusicRandom1);
}

void NoMusic1Click(TableContext& table) {
  if (!table.Window.IsMenuChecked(MenuItem::NoMusic1)) {
    table.Player.Stop();
    table.Player.Close();
  }
  CheckOnly(table.Window, MenuItem::NoMusic1);
  UnMarkCaption(table, table.Game.MusicTrack);
}

void MusicTimerTick(TableContext& table) {
  if (table.Player.Mode() != PlayerMode::Stopped) return;
  if (table.Window.IsMenuChecked(MenuItem::MusicRandom1)) {
    int index;
    do {
      index = Random(table.Game.Random, 10);
      MarkCaption(table, index + 1);
    } while (index == table.Game.MusicTrack);
    table.Player.SetFileName(MusicFilePath(index + 1));
    OpenAndPlay(table, index);
  } else {
    table.Player.Open();
    table.Player.Play();
  }
}

}  // namespace durorave
