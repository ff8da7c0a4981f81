#pragma once

#include <vector>

#include "arranger.h"

namespace durorave::tunes {

// The game's ten tunes, 01.MID .. 10.MID: their melodies, written down for
// this project, and how each is arranged.
std::vector<Tune> TuneBook();

}  // namespace durorave::tunes
