#pragma once

#include <string>

#include "table/table_context.h"

namespace durorave {

// The music file of track 1..10, "01.MID" .. "10.MID".
std::string MusicFileName(int track);
// The current working directory followed by that file name.
std::string MusicFilePath(int track);

// Manual choice of track 1..10 (Music11Click .. Music101Click).
void MusicItemClick(TableContext& table, int track);
void MusicRandom1Click(TableContext& table);
void NoMusic1Click(TableContext& table);
// The once-a-second check that starts the next track when one has ended.
void Timer1Timer(TableContext& table);

// Appends " *" to item n (1..10), then unmarks the item of MusicTrack.
void MarkCaption(TableContext& table, int n);
// Restores the caption of item i + 1 for i in 0..9; any other i does nothing.
void UnMarkCaption(TableContext& table, int i);

}  // namespace durorave
