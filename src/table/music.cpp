#include "table/music.h"

#include "platform/game_files.h"
#include "platform/platform_error.h"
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

// Without an audio output no music item can do anything: they are disabled,
// each saying why, with "N&o Music" checked.
void MusicItemsWithoutOutput(TableContext& table) {
  CheckOnly(table, MenuItem::NoMusic1);
  for (int i = static_cast<int>(MenuItem::Music11); i <= static_cast<int>(MenuItem::NoMusic1);
       ++i) {
    table.Display[static_cast<MenuItem>(i)].Enabled = false;
    table.Display[static_cast<MenuItem>(i)].Tip = kNoSoundOutputTip;
  }
}

// Without an audio output no track can play: the music is off as after
// "N&o Music", no track marked. The player is told once a run, not at every
// table.
void MusicOffForLackOfOutput(TableContext& table) {
  table.Player.Close();
  MusicItemsWithoutOutput(table);
  for (int i = 0; i < 10; ++i) UnMarkCaption(table, i);
  if (table.Game.NoAudioOutput) return;
  table.Game.NoAudioOutput = true;
  Tell(table, MessageKind::Information, kNoAudioOutputText);
}

// Plays the file the player is named on; the track is remembered only once
// it plays. False when there is no audio output: the music is then off. Any
// other failure (a missing or damaged tune) is the caller's error.
bool OpenAndPlay(TableContext& table, int index) {
  try {
    table.Player.Open();
    table.Player.Play();
  } catch (const NoAudioOutputError&) {
    MusicOffForLackOfOutput(table);
    return false;
  }
  table.Game.MusicTrack = index;
  return true;
}

}  // namespace

void MarkCaption(TableContext& table, int n) {
  if (n >= 1 && n <= 10) {
    const MenuItem item = MusicItem(n);
    ShownText& caption = table.Display[item].Caption;
    caption = Plain(caption.Chinese() + " *");
  }
  UnMarkCaption(table, table.Game.MusicTrack);
}

void UnMarkCaption(TableContext& table, int i) {
  const auto index = static_cast<unsigned>(i);
  if (index > 9) return;
  table.Display[MusicItem(static_cast<int>(index) + 1)].Caption =
      Plain("Music &" + std::to_string(index + 1));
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
  if (!OpenAndPlay(table, index)) return;
  CheckOnly(table, MenuItem::MusicRandom1);
}

void StartTableMusic(TableContext& table) {
  // A new table's music menu has nothing checked.
  table.Game.Music = MusicMode::Unchosen;
  table.Game.MusicTrack = 100;
  if (table.Game.NoAudioOutput)
    MusicItemsWithoutOutput(table);
  else
    MusicRandom1Click(table);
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
    OpenAndPlay(table, table.Game.MusicTrack);
  }
}

}  // namespace durorave
