#include "sim/state_report.h"

#include <filesystem>

namespace durorave {

namespace {
constexpr Control kTextControls[] = {
    Control::BtRunGame,          Control::BtDialogFollow,   Control::BtRaise,
    Control::EdFollowAmount,     Control::LabelWhoWin,      Control::LabelMessg,
    Control::LabelScore1,        Control::LabelScore2,      Control::LbPlayerName,
    Control::LabelComputerMoney, Control::LabelPlayerMoney, Control::LabelPotMoney};
constexpr int kLastReportedControl = static_cast<int>(Control::Chip42);
}  // namespace

Event GameReport(const GameState& g) {
  return {{"ComputerMoney", g.ComputerMoney},
          {"PlayerMoney", g.PlayerMoney},
          {"PotMoney", g.PotMoney},
          {"ToFollow", g.ToFollow},
          {"BetAmount", g.BetAmount},
          {"ComputerWinnings", g.ComputerWinnings},
          {"PlayerWinnings", g.PlayerWinnings},
          {"ComputerBetTotal", g.ComputerBetTotal},
          {"RoundOpen", g.RoundOpen},
          {"DealReady", g.DealReady},
          {"BetState", static_cast<int>(g.BetState)},
          {"Street", g.Street},
          {"ComputerAllIn", g.ComputerAllIn},
          {"CanFlipComputerHole", g.CanFlipComputerHole},
          {"CanFlipPlayerHole", g.CanFlipPlayerHole},
          {"LastWinner", static_cast<int>(g.LastWinner)},
          {"MatchNumber", g.MatchNumber},
          {"AmountText", g.AmountText},
          {"MusicTrack", g.MusicTrack}};
}

Event AiReport(const GameState& g) {
  const StreetAssessment& a = g.Assessment;
  return {{"ComputerValue", g.ComputerValue},
          {"BetBase", g.BetBase},
          {"Action", static_cast<int>(g.Move.Action)},
          {"Amount", g.Move.Amount},
          {"PlayerShowsGroups", static_cast<int>(a.PlayerShowsGroups)},
          {"UpResult", static_cast<int>(a.UpResult)},
          {"WholeResult", static_cast<int>(a.WholeResult)},
          {"UpCategoryDiff", a.UpCategoryDiff},
          {"WholeCategoryDiff", a.WholeCategoryDiff},
          {"UpHighDiff", a.UpHighDiff},
          {"WholeHighDiff", a.WholeHighDiff},
          {"WholeAvgDiff", a.WholeAvgDiff.Value()},
          {"ComputerAvailable", a.ComputerAvailable}};
}

Event TableReport(const GameState& game, const TableDisplay& shown,
                  const RecordingTableWindow& window, const RecordingMediaPlayer& player) {
  Event cards = Event::array();
  for (int p = 1; p <= 10; ++p) cards.push_back({game.DealtCards[p].Rank, game.DealtCards[p].Suit});

  // Visibility is reported over a fixed list: the cards up to the last chip.
  Event visible = Event::array();
  for (int i = 0; i <= kLastReportedControl && i < kControlCount; ++i) {
    const auto control = static_cast<Control>(i);
    if (shown[control].Visible) visible.push_back(ControlName(control));
  }
  Event faceUp = Event::array();
  for (int p = 1; p <= 10; ++p)
    if (shown.CardAt(p).FaceUp) faceUp.push_back(ControlName(CardControl(p)));

  Event texts = Event::object();
  for (Control c : kTextControls) texts[std::string(ControlName(c))] = shown[c].Text.Chinese();

  Event checked = Event::array();
  Event captions = Event::array();
  for (int i = static_cast<int>(MenuItem::Music11); i <= static_cast<int>(MenuItem::NoMusic1);
       ++i) {
    const auto item = static_cast<MenuItem>(i);
    if (shown[item].Checked) checked.push_back(MenuItemName(item));
    captions.push_back(shown[item].Caption.Chinese());
  }
  const std::string file =
      player.FileName().empty() ? "" : std::filesystem::path(player.FileName()).filename().string();
  Event music = {{"checked", checked},
                 {"captions", captions},
                 {"file", file},
                 {"open", player.IsOpen()},
                 {"playing", player.Mode() == PlayerMode::Playing}};
  return {{"cards", cards},
          {"visible", visible},
          {"faceUp", faceUp},
          {"texts", texts},
          {"CutCard", shown[MenuItem::CutCard].Enabled},
          {"maximized", window.maximized},
          {"music", music}};
}

}  // namespace durorave
