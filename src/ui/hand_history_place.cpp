/*
 * Chooses the window's frame from the screen, the table and the wanted size. The window goes
 * beside the table when either side has room, and otherwise at the screen's bottom corner.
 */
#include "ui/hand_history_place.h"

#include <algorithm>

namespace durorave {

QRect HandHistoryPlace(const QRect& screen, const QRect& table, const QSize& history,
                       bool tableMaximized, int computersCardsBottom) {
  const int roomLeft = table.left() - screen.left();
  const int roomRight = screen.right() - table.right();
  const bool rightHasMore = roomRight > roomLeft && !tableMaximized;
  if (!tableMaximized && std::max(roomLeft, roomRight) >= kSmallestHandHistory.width()) {
    const int height = std::min(history.height(), screen.height());
    // This keeps the whole height on screen. For example, with a screen from y 0 to 1079, a height
    // of 480 and a table top of 700, the top becomes 600.
    const int top = std::clamp(table.top(), screen.top(), screen.bottom() + 1 - height);
    if (roomRight >= history.width()) return {table.right() + 1, top, history.width(), height};
    if (roomLeft >= history.width())
      return {table.left() - history.width(), top, history.width(), height};
    const int width = std::max(roomLeft, roomRight);
    return {rightHasMore ? table.right() + 1 : table.left() - width, top, width, height};
  }
  const int width = std::min(history.width(), screen.width());
  // The rows from below the computer's cards down to the screen's bottom. The max stops this from
  // exceeding the screen's height.
  const int below = screen.bottom() - std::max(computersCardsBottom, screen.top() - 1);
  const int height = std::min(history.height(), std::max(below, kSmallestHandHistory.height()));
  return {rightHasMore ? screen.right() + 1 - width : screen.left(), screen.bottom() + 1 - height,
          width, height};
}

}  // namespace durorave
