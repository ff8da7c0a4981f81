#pragma once

#include <QRect>
#include <QSize>

namespace durorave {

// Where the hand history opens, and how large (its frame on the screen):
// beside the table where the screen has room, level with the table's top,
// narrowed to the room when that is wide enough to read; else at the bottom
// of the screen on the side with more room, where it covers what is least
// in play (the buttons run down the table's right), and never higher than
// the bottom of the computer's cards (a screen y). A maximized table fills
// the screen: the history opens at the screen's bottom-left corner, over the
// player's chip piles.
QRect HandHistoryPlace(const QRect& screen, const QRect& table, const QSize& history,
                       bool tableMaximized, int computersCardsBottom);

// The narrowest the history is made to fit beside the table, and the
// lowest under the computer's cards.
inline constexpr QSize kSmallestHandHistory = {400, 200};

}  // namespace durorave
