#include "table_fixture.h"

#include <fstream>
#include <random>

#include "support/card_notation.h"
#include "table/music.h"
#include "table/player_stakes.h"
#include "table/round_flow.h"
#include "table/table_screen.h"

namespace durorave::test {

void Table::Stake(const std::string& text) {
  window.SetText(Control::EdFollowAmount, text);
  Do(BtRaiseClick);
}

void Table::SetCards(std::string_view computer, std::string_view player) {
  game.DealtCards = Deal(computer, player);
}

void Table::SteerRandom(const std::function<void(Table&)>& action,
                        const std::function<bool(const Table&)>& wanted) {
  for (uint32_t state = 0; state < 1000000; ++state) {
    Table trial = *this;
    trial.window.onPause = nullptr;
    trial.game.Random.State = state;
    action(trial);
    if (wanted(trial)) {
      game.Random.State = state;
      return;
    }
  }
  ADD_FAILURE() << "no random state gives the wanted outcome";
}

::testing::AssertionResult SameGame(const GameState& a, const GameState& b) {
  if (a == b) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "the game state differs";
  if (a.DealtCards != b.DealtCards) failure << "; the cards differ";
  if (a.Random != b.Random) failure << "; the random state differs";
  if (a.Assessment != b.Assessment) failure << "; the computer's assessment differs";
  if (a.Move != b.Move) failure << "; the computer's move differs";
  return failure;
}

::testing::AssertionResult SameTable(const RecordingTableWindow& a, const RecordingTableWindow& b) {
  for (int i = 0; i <= static_cast<int>(Control::LabelPlayerMoney); ++i) {
    const auto c = static_cast<Control>(i);
    if (a.IsVisible(c) != b.IsVisible(c) || a.Text(c) != b.Text(c))
      return ::testing::AssertionFailure() << ControlName(c) << " differs";
  }
  for (int p = kFirstPosition; p <= kLastPosition; ++p)
    if (a.IsCardFaceUp(p) != b.IsCardFaceUp(p))
      return ::testing::AssertionFailure() << "Card" << p << " turned";
  if (a.IsMenuEnabled(MenuItem::CutCard) != b.IsMenuEnabled(MenuItem::CutCard))
    return ::testing::AssertionFailure() << "CutCard differs";
  return ::testing::AssertionSuccess();
}

void TableTest::SetUp() {
  dir_ = std::make_unique<TemporaryWorkingDirectory>();
  WriteMusicFiles(dir_->path());
  t.registry.PlayerRecs[kCurrentPlayerSlot].Name.Assign("ANN");
  t.lobby.label1 = "ANN";
  t.lobby.shown = false;
}

void TableTest::TearDown() { dir_.reset(); }

void TableTest::Open() { t.Do(StartMatch); }

}  // namespace durorave::test
