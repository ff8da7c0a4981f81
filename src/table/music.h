#pragma once

#include "table/table_context.h"

namespace durorave {

// Appends " *" to item n (1..10), then unmarks the item of MusicTrack.
void MarkCaption(TableContext& table, int n);
// Restores the caption of item i + 1 for i in 0..9; any other i does nothing.
void UnMarkCaption(TableContext& table, int i);

}  // namespace durorave
