#include "table/music.h"

#include "platform/game_files.h"
#include "table/table_screen.h"

namespace durorave {

namespace {

// The menu's radio items show the music mode.
void CheckOnly(TableContext& table, MenuItem checked) {
  for (int i = static_cast<int>(MenuItem::Music11); i <= static_cast<int>(MenuItem::NoMusic1); ++i)
    table.Display[static_cast<MenuItem>(i)].Checked = static_cast<MenuItem>(i) == checked;
  table.Game.Music = checked == MenuItem::NoMusic1       ? MusicMode::Off
                     : checked == MenuItem::MusicRandom1 ? MusicMode::Random
                                                         : MusicMode::Track;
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
    table.Display[item].Caption += " *";
  }
  UnMarkCaption(table, table.Game.MusicTrack);
}

void UnMarkCaption(TableContext& table, int i) {
  const auto index = static_cast<unsigned>(i);
  if (index > 9) return;
  table.Display[MusicItem(static_cast<int>(index) + 1)].Caption =
      "Music &" + std::to_string(index + 1);
}

void MusicItemClick(TableContext& table, int track) {
  table.Player.SetFileName(MusicFilePath(track));
  CheckOnly(table, MusicItem(track));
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
  CheckOnly(table, MenuItem::MusicRandom1);
}

void NoMusic1Click(TableContext& table) {
  if (table.Game.Music != MusicMode::Off) {
    table.Player.Stop();
    table.Player.Close();
  }
  CheckOnly(table, MenuItem::NoMusic1);
  UnMarkCaption(table, table.Game.MusicTrack);
}

void MusicTimerTick(TableContext& table) {
  if (table.Player.Mode() != PlayerMode::Stopped) return;
  if (table.Game.Music == MusicMode::Random) {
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
