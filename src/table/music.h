#pragma once

#include "table/table_context.h"

namespace durorave {

// Said once a run when the media player finds no audio output.
inline constexpr TextForm kNoAudioOutputText =
    Zh("Game",
       "The music is off: no sound output was found (no sound card or sound server).\r\r"
       "To play it through another output, start Durorave with DURORAVE_AUDIO_DRIVER set to "
       "alsa, pulseaudio, jack or sdl2. To play without sound and without this note, set "
       "DURORAVE_AUDIO_DRIVER=none. At the table, Options → No Music turns the music off.");

// What a music item disabled for lack of an audio output says of itself.
inline constexpr TextForm kNoSoundOutputTip = Zh("Game", "No sound output: the music cannot play.");

// The first match of a table starts the music at random, or checks No Music
// when this run has found no audio output.
void StartTableMusic(TableContext& table);

// Appends " *" to item n (1..10), then unmarks the item of MusicTrack.
void MarkCaption(TableContext& table, int n);
// Restores the caption of item i + 1 for i in 0..9; any other i does nothing.
void UnMarkCaption(TableContext& table, int i);

}  // namespace durorave
