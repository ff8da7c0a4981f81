#pragma once

#include <QFont>

namespace durorave {

// The lobby's and its dialogs' stand-in for "MS Sans Serif": Liberation
// Sans (else DejaVu Sans) for Latin text, the table's Hong Kong CJK face for
// the Chinese.
QFont LobbyFont(int pixelSize);
// The fixed-pitch variant (the ranking grid, the password prompt's entry):
// DejaVu Sans Mono before the same CJK face.
QFont LobbyFixedFont(int pixelSize);

}  // namespace durorave
