#pragma once

#include <optional>
#include <string_view>

namespace durorave {

// The table window's controls that the game logic shows, hides or writes,
// in the order the headless driver reports their visibility.
#define DURORAVE_TABLE_CONTROLS(X) \
  X(Card1)                         \
  X(Card2)                         \
  X(Card3)                         \
  X(Card4)                         \
  X(Card5)                         \
  X(Card6)                         \
  X(Card7)                         \
  X(Card8)                         \
  X(Card9)                         \
  X(Card10)                        \
  X(Label1)                        \
  X(LbPlayerName)                  \
  X(LabelPotMoney)                 \
  X(ImgChip1)                      \
  X(ImgChip2)                      \
  X(ImgChip3)                      \
  X(ImgChip4)                      \
  X(ImgChip5)                      \
  X(BtRunGame)                     \
  X(BtDialogFollow)                \
  X(BtRaise)                       \
  X(EdFollowAmount)                \
  X(Chip1)                         \
  X(Chip2)                         \
  X(Chip3)                         \
  X(Chip4)                         \
  X(Chip5)                         \
  X(Chip6)                         \
  X(Chip7)                         \
  X(Chip8)                         \
  X(Chip9)                         \
  X(Chip10)                        \
  X(Chip12)                        \
  X(Chip13)                        \
  X(Chip14)                        \
  X(Chip15)                        \
  X(Chip16)                        \
  X(Chip17)                        \
  X(Chip18)                        \
  X(Chip19)                        \
  X(Chip20)                        \
  X(Chip22)                        \
  X(Chip23)                        \
  X(Chip24)                        \
  X(Chip25)                        \
  X(Chip26)                        \
  X(Chip27)                        \
  X(Chip28)                        \
  X(Chip29)                        \
  X(Chip30)                        \
  X(Chip32)                        \
  X(Chip33)                        \
  X(Chip34)                        \
  X(Chip35)                        \
  X(Chip36)                        \
  X(Chip37)                        \
  X(Chip38)                        \
  X(Chip39)                        \
  X(Chip40)                        \
  X(Chip41)                        \
  X(Chip42)                        \
  X(LabelWhoWin)                   \
  X(LabelMessg)                    \
  X(LabelScore1)                   \
  X(LabelScore2)                   \
  X(LabelComputerMoney)            \
  X(LabelPlayerMoney)              \
  X(LabelChance)

enum class Control {
#define X(name) name,
  DURORAVE_TABLE_CONTROLS(X)
#undef X
};

// The music menu's items, tracks 1 .. 10.
#define DURORAVE_MUSIC_TRACK_ITEMS(X) \
  X(Music11)                          \
  X(Music21)                          \
  X(Music31)                          \
  X(Music41)                          \
  X(Music51)                          \
  X(Music61)                          \
  X(Music71)                          \
  X(Music81)                          \
  X(Music91)                          \
  X(Music101)

// The table's menu items that have a handler.
#define DURORAVE_TABLE_MENU_ITEMS(X) \
  X(CutCard)                         \
  X(PlayerRec)                       \
  X(HandHistory1)                    \
  X(Statistics1)                     \
  X(Exit1)                           \
  X(Mini1)                           \
  X(Max1)                            \
  DURORAVE_MUSIC_TRACK_ITEMS(X)      \
  X(MusicRandom1)                    \
  X(NoMusic1)                        \
  X(HowToPlay1)                      \
  X(AboutDurorave1)                  \
  X(ShowChances1)

// A switch's case label of a menu item, for whole lists of them.
#define DURORAVE_MENU_ITEM_CASE(name) case MenuItem::name:

enum class MenuItem {
#define X(name) name,
  DURORAVE_TABLE_MENU_ITEMS(X)
#undef X
};

// The counts follow the lists.
#define X(name) +1
inline constexpr int kControlCount = 0 DURORAVE_TABLE_CONTROLS(X);
inline constexpr int kMenuItemCount = 0 DURORAVE_TABLE_MENU_ITEMS(X);
#undef X

std::string_view ControlName(Control control);
std::string_view MenuItemName(MenuItem item);
// The control or menu item of that name, as the window and the driver call it.
std::optional<Control> ControlNamed(std::string_view name);
std::optional<MenuItem> MenuItemNamed(std::string_view name);

// Card1 .. Card10 by table position.
constexpr Control CardControl(int position) {
  return static_cast<Control>(static_cast<int>(Control::Card1) + position - 1);
}

// Chip1 .. Chip42 by chip number; 11, 21 and 31 do not exist.
Control ChipControl(int number);

// Music11 .. Music101 by track 1 .. 10.
constexpr MenuItem MusicItem(int track) {
  return static_cast<MenuItem>(static_cast<int>(MenuItem::Music11) + track - 1);
}
constexpr int TrackOf(MenuItem musicItem) {
  return static_cast<int>(musicItem) - static_cast<int>(MenuItem::Music11) + 1;
}

}  // namespace durorave
