#include "table/table_layout.h"

namespace durorave {

namespace {

std::string InitialText(Control control) {
  switch (control) {
    case Control::Label1:
      return "Computer";
    case Control::LbPlayerName:
      return "Player";
    case Control::LabelComputerMoney:
      return "10000";
    case Control::LabelPotMoney:
      return "$0";
    case Control::LabelPlayerMoney:
      return "$10000";
    case Control::BtRunGame:
      return "開始牌局";
    case Control::BtDialogFollow:
      return "跟 $";
    case Control::BtRaise:
      return "加注 $";
    default:
      return "";
  }
}

bool InitiallyVisible(Control control) {
  switch (control) {
    case Control::Label1:
    case Control::LbPlayerName:
    case Control::ImgChip1:
    case Control::ImgChip2:
    case Control::ImgChip3:
    case Control::ImgChip4:
    case Control::ImgChip5:
    case Control::BtDialogFollow:
    case Control::BtRaise:
    case Control::EdFollowAmount:
      return false;
    default:
      return true;
  }
}

std::string InitialMenuCaption(MenuItem item) {
  switch (item) {
    case MenuItem::CutCard:
      return "&Cut 牌";
    case MenuItem::PlayerRec:
      return "&Player Record";
    case MenuItem::HandHistory1:
      return "&Hand History";
    case MenuItem::Exit1:
      return "E&xit";
    case MenuItem::Mini1:
      return "Mi&nimize";
    case MenuItem::Max1:
      return "Ma&ximize";
    case MenuItem::Music101:
      return "Music 1&0";
    case MenuItem::MusicRandom1:
      return "Music &Random";
    case MenuItem::NoMusic1:
      return "N&o Music";
    case MenuItem::HowToPlay1:
      return "&How To Play";
    case MenuItem::AboutDurorave1:
      return "&About Durorave";
    default: {
      const int track = static_cast<int>(item) - static_cast<int>(MenuItem::Music11) + 1;
      return "Music &" + std::to_string(track);
    }
  }
}

}  // namespace

TableDisplay TableAsLoaded() {
  TableDisplay display;
  for (int i = 0; i < kControlCount; ++i) {
    const auto control = static_cast<Control>(i);
    display[control].Visible = InitiallyVisible(control);
    display[control].Text = InitialText(control);
  }
  for (int i = 0; i < kMenuItemCount; ++i) {
    const auto item = static_cast<MenuItem>(i);
    display[item].Caption = InitialMenuCaption(item);
  }
  display[MenuItem::CutCard].Enabled = false;
  return display;
}

}  // namespace durorave
