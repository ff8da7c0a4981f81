#include "table/table_layout.h"

namespace durorave {

namespace {

ShownText InitialText(Control control) {
  switch (control) {
    case Control::Label1:
      return Plain("Computer");
    case Control::LbPlayerName:
      return Plain("Player");
    case Control::LabelComputerMoney:
      return Plain("10000");
    case Control::LabelPotMoney:
      return Plain("$0");
    case Control::LabelPlayerMoney:
      return Plain("$10000");
    case Control::BtRunGame:
      return Zh("Game", "開始牌局");
    case Control::BtDialogFollow:
      return Zh("Game", "跟 $");
    case Control::BtRaise:
      return Zh("Game", "加注 $");
    default:
      return Plain("");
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
    case Control::LabelChance:
      return false;
    default:
      return true;
  }
}

ShownText InitialMenuCaption(MenuItem item) {
  switch (item) {
    DURORAVE_MUSIC_TRACK_ITEMS(DURORAVE_MENU_ITEM_CASE) {
      return Plain(item == MenuItem::Music101 ? "Music 1&0"
                                              : "Music &" + std::to_string(TrackOf(item)));
    }
    case MenuItem::CutCard:
      return Zh("Game", "&Cut 牌");
    case MenuItem::PlayerRec:
      return Zh("Game", "&Player Record");
    case MenuItem::HandHistory1:
      return Zh("Game", "&Hand History");
    case MenuItem::Statistics1:
      return Zh("Game", "&Statistics");
    case MenuItem::Exit1:
      return Zh("Game", "E&xit");
    case MenuItem::Mini1:
      return Zh("Game", "Mi&nimize");
    case MenuItem::Max1:
      return Zh("Game", "Ma&ximize");
    case MenuItem::MusicRandom1:
      return Zh("Game", "Music &Random");
    case MenuItem::NoMusic1:
      return Zh("Game", "N&o Music");
    case MenuItem::HowToPlay1:
      return Zh("Game", "&How To Play");
    case MenuItem::AboutDurorave1:
      return Zh("Game", "&About Durorave");
    case MenuItem::ShowChances1:
      return Zh("Game", "Show &Chances");
  }
  return {};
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
