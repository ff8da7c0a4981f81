#include "table_fixture.h"

#include <fstream>
#include <random>

#include "support/card_notation.h"
#include "table/music.h"
#include "table/player_stakes.h"
#include "table/round_flow.h"
#include "table/table_screen.h"

namespace durorave::test {

void Table::Type(const std::string& text) {
  TableContext context = Context();
  StakeTextEdited(context, text);
}

void Table::Stake(const std::string& text) {
  Type(text);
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
    trial.rounds = nullptr;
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

::testing::AssertionResult SameTable(const TableDisplay& a, const TableDisplay& b) {
  for (int i = 0; i < kControlCount; ++i) {
    const auto c = static_cast<Control>(i);
    if (a[c] != b[c]) return ::testing::AssertionFailure() << ControlName(c) << " differs";
  }
  for (int p = kFirstPosition; p <= kLastPosition; ++p)
    if (a.CardAt(p).FaceUp != b.CardAt(p).FaceUp)
      return ::testing::AssertionFailure() << "Card" << p << " turned";
  if (a[MenuItem::CutCard].Enabled != b[MenuItem::CutCard].Enabled)
    return ::testing::AssertionFailure() << "CutCard differs";
  return ::testing::AssertionSuccess();
}

void TableTest::SetUp() {
  dir_ = std::make_unique<TemporaryWorkingDirectory>();
  WriteMusicFiles(dir_->path());
  t.registry.PlayerRecs[kCurrentPlayerSlot].Name.Assign("ANN");
  t.lobbyState.ChosenName = "ANN";
  t.lobbyDisplay.Shown = false;
}

void TableTest::TearDown() { dir_.reset(); }

void TableTest::Open() { t.Do(StartMatch); }

}  // namespace durorave::test
