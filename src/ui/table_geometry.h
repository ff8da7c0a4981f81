#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include "table/table_controls.h"
#include "ui/chip_type.h"

// Where every control of the card table lies and how it looks, in the
// table's logical pixels (640 x 446 below the menu bar).
namespace durorave::table_geometry {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 446;

inline constexpr QColor kGreen(0, 128, 0);
inline constexpr QColor kYellow(255, 255, 0);
inline constexpr QColor kWhite(255, 255, 255);
inline constexpr QColor kBlack(0, 0, 0);
inline constexpr QColor kNavy(0, 0, 128);
inline constexpr QColor kAqua(0, 255, 255);
inline constexpr QColor kOlive(128, 128, 0);
inline constexpr QColor kRed(255, 0, 0);
// The main button's face: dark enough for the window's yellow caption.
inline constexpr QColor kMainButtonFace(0, 64, 0);
inline constexpr QColor kButtonFace(212, 208, 200);

struct LabelLayout {
  Control control;
  QRect rect;
  bool autoSize;
  bool centred;
  QColor background;
  QColor text;
  int fontHeight;
};

// Creation order is stacking order: the labels come in two runs, around the
// cards, names and chips.
inline constexpr LabelLayout kLabelWhoWin = {
    Control::LabelWhoWin, {184, 184, 257, 33}, false, true, kGreen, kWhite, 16};
inline constexpr LabelLayout kNameLabels[] = {
    {Control::Label1, {64, 120, 69, 18}, true, false, kGreen, kYellow, 16},
    {Control::LbPlayerName, {272, 384, 44, 18}, true, false, kGreen, kYellow, 16},
};
inline constexpr LabelLayout kMoneyAndTalkLabels[] = {
    {Control::LabelComputerMoney, {544, 16, 40, 17}, true, false, kGreen, kBlack, 15},
    {Control::LabelPotMoney, {80, 224, 18, 18}, true, false, kGreen, kWhite, 16},
    {Control::LabelPlayerMoney, {56, 384, 89, 18}, false, true, kGreen, kNavy, 16},
    {Control::LabelScore1, {248, 120, 113, 41}, false, true, kGreen, kAqua, 12},
    {Control::LabelScore2, {248, 240, 113, 41}, false, true, kGreen, kAqua, 12},
    {Control::LabelMessg, {440, 72, 177, 41}, false, true, kOlive, kWhite, 16},
    // Options → Show Chances: under the player's cards, the one free strip
    // as wide as its longest caption.
    {Control::LabelChance, {160, 404, 472, 36}, false, true, kGreen, kAqua, 12},
};

// The top-left corner of the card at table position 1..10.
constexpr QPoint CardPlace(int position) {
  return position <= 5 ? QPoint(21 + 80 * (position - 1), 16)
                       : QPoint(213 + 80 * (position - 6), 280);
}

// The piles of chips that show the player's money, each chip 8 pixels
// below the one before.
struct ChipStack {
  int first;
  int last;
  TChipType type;
  int value;
  int left;
  int firstTop;
};
inline constexpr ChipStack kChipStacks[] = {
    {1, 10, TChipType::WhiteChip, 1, 167, 278},  {12, 20, TChipType::GreenChip, 10, 127, 286},
    {22, 30, TChipType::RedChip, 100, 87, 286},  {32, 40, TChipType::YellowChip, 1000, 47, 287},
    {41, 42, TChipType::BlueChip, 5000, 7, 343},
};

// The pictures of the chips in the pot, ImgChip1 .. ImgChip5.
inline constexpr QPoint kPotPictures[] = {{40, 208}, {80, 184}, {48, 168}, {112, 176}, {144, 160}};

struct ButtonLayout {
  Control control;
  QRect rect;
  QColor face;
  QColor text;
  int fontHeight;  // 0: the table's font
};
inline constexpr QRect kButtonPanel = {440, 128, 177, 137};
inline constexpr ButtonLayout kButtons[] = {
    {Control::BtRunGame, {456, 224, 145, 25}, kMainButtonFace, kYellow, 0},
    {Control::BtDialogFollow, {456, 144, 145, 25}, kButtonFace, kBlack, 16},
    {Control::BtRaise, {456, 184, 89, 25}, kButtonFace, kRed, 16},
};
inline constexpr QRect kStakeBox = {544, 184, 57, 24};
inline constexpr QRect kMoneyCaption = {464, 16, 80, 21};

}  // namespace durorave::table_geometry
