#include "table/round_flow.h"

#include <cstdint>
#include <exception>
#include <string>

#include "core/deal.h"
#include "platform/platform_error.h"
#include "records/big5_text.h"
#include "records/player_registry.h"
#include "rules/hand_evaluation.h"
#include "table/betting_dialogue.h"
#include "table/cards_shown.h"
#include "table/hand_history.h"
#include "table/money_display.h"
#include "table/music.h"
#include "table/score_captions.h"
#include "table/table_closing.h"
#include "table/table_screen.h"

namespace durorave {

namespace {

constexpr Control kPotPictures[] = {Control::ImgChip1, Control::ImgChip2, Control::ImgChip3,
                                    Control::ImgChip4, Control::ImgChip5};
constexpr int32_t kAnte = 5;

std::string PlayerName(const TableContext& table) {
  return Big5ToUtf8(table.Registry.PlayerRecs[kCurrentPlayerSlot].Name.Bytes());
}

// Classifies both whole hands, describes them and compares them.
HandOrder CompareWholeHands(TableContext& table) {
  const DealtCardArray& cards = table.Game.DealtCards;
  const ClassifiedHand computer = ClassifyHand(cards, kComputerHand, 5);
  const ClassifiedHand player = ClassifyHand(cards, kPlayerHand, 5);
  DescribeHand(table.Display, computer.Category, computer.Ranks, 5, HandSide::Computer);
  DescribeHand(table.Display, player.Category, player.Ranks, 5, HandSide::Player);
  ShowHands(table.History, {computer.Category, computer.Ranks}, {player.Category, player.Ranks});
  return CompareHands(computer.Category, player.Category, 5, computer.Ranks, player.Ranks).Result;
}

// Both hole cards turned up, the whole hands compared, the winner named and
// the pot divided. playerWins is what LabelWhoWin says when the player wins.
void SettleAndAnnounce(TableContext& table, const ShownText& playerWins) {
  TableDisplay& shown = table.Display;
  table.Game.Cards.ComputerHoleUp = true;
  table.Game.Cards.PlayerHoleUp = true;
  ShowCards(table.Game, shown);
  ShowComputerHole(table.History, table.Game);
  const HandOrder result = CompareWholeHands(table);
  if (result == HandOrder::FirstHigher)
    shown[Control::LabelWhoWin].Text = Zh("Game", "Computer Wins");
  else if (result == HandOrder::SecondHigher)
    shown[Control::LabelWhoWin].Text = playerWins;
  else
    shown[Control::LabelWhoWin].Text = Zh("Game", "和局");
  AnnounceResult(table, result);
}

void DescribeStreet(TableContext& table, const StreetEvaluation& e, int n) {
  DescribeHand(table.Display, e.ComputerUp.Category, e.ComputerUp.Ranks, n, HandSide::Computer);
  DescribeHand(table.Display, e.PlayerUp.Category, e.PlayerUp.Ranks, n, HandSide::Player);
}

// Streets 2 to 4: the street's two up-cards and its pot picture.
void DealLaterStreet(TableContext& table, int street, const StreetEvaluation& e) {
  table.Game.Cards.Streets = street;
  ShowCards(table.Game, table.Display);
  table.Display[kPotPictures[street - 1]].Visible = true;
  table.Game.Street = street;
  DealStreet(table.History, table.Game, street);
  DescribeStreet(table, e, street);
  LeadRule(table, e.Result);
}

// The visit so far, kept by the host; the failure to keep it, if any.
std::exception_ptr KeepVisit(TableContext& table, bool matchRunning) {
  try {
    table.Host.KeepVisit(table.Registry.PlayerRecs[kCurrentPlayerSlot], matchRunning);
  } catch (const PlatformError&) {
    return std::current_exception();
  }
  return nullptr;
}

}  // namespace

void DealCards(GameState& game, TableDisplay& shown) {
  game.DealSeed = game.Random.State;
  game.DealtCards = DealTenCards(game.Random);
  for (int p = kFirstPosition; p <= kLastPosition; ++p) shown.CardAt(p).Face = game.DealtCards[p];
}

void StartMatch(TableContext& table) {
  GameState& game = table.Game;
  TableDisplay& shown = table.Display;
  table.Window.SetMaximized(table.Screen.Width == 640);
  shown[Control::Chip41].Visible = false;
  shown[Control::Chip42].Visible = false;
  game.Cards = {.Streets = 4};
  ShowCards(game, shown);
  shown[Control::BtRunGame].Visible = true;
  shown[Control::BtRunGame].Text = Zh("Game", "開始牌局");

  game.ComputerMoney = 10000;
  game.PlayerMoney = 10000;
  game.PotMoney = 0;
  game.ComputerWinnings = 0;
  game.PlayerWinnings = 0;
  game.ComputerBetTotal = 0;
  ShowMoney(game, shown);

  ++game.MatchNumber;
  // The history is the table visit's: the first match starts it afresh.
  if (game.MatchNumber == 1) BeginVisit(table.History, table.Host.PlayerDisplayName());
  BeginMatch(table.History, game.MatchNumber);
  game.RoundOpen = false;
  game.BetState = BetState::NoExchange;
  game.CanFlipComputerHole = false;
  game.CanFlipPlayerHole = false;
  shown[Control::LabelPotMoney].Visible = false;

  SeedRandom(game.Random, table.Time.TimeOfDayMs());

  if (game.MatchNumber == 1) StartTableMusic(table);
}

void ClearTable(TableContext& table) {
  GameState& game = table.Game;
  TableDisplay& shown = table.Display;
  shown[Control::LabelScore1].Text = Plain("");
  shown[Control::LabelScore2].Text = Plain("");
  shown[Control::LabelWhoWin].Text = Plain("");
  shown[Control::LabelMessg].Text = Plain("");

  game.Cards = {.Streets = 0, .UpCardsFaceUp = true};
  ShowCards(game, shown);

  shown[Control::Label1].Visible = false;
  shown[Control::LbPlayerName].Visible = false;
  for (Control picture : kPotPictures) shown[picture].Visible = false;
  shown[Control::BtDialogFollow].Visible = false;
  shown[Control::BtRaise].Visible = false;
  shown[Control::EdFollowAmount].Visible = false;
  shown[Control::BtRunGame].Visible = true;
  shown[Control::BtRunGame].Text = Zh("Game", "派牌 $5");
  shown[Control::LbPlayerName].Text = Plain(table.Host.PlayerDisplayName());

  game.ComputerMoney += game.ComputerWinnings;
  game.PlayerMoney += game.PlayerWinnings;
  game.PotMoney = 0;
  game.ToFollow = 0;
  ShowMoney(game, shown);

  if (game.PlayerMoney <= 0 || game.ComputerMoney <= 0) {
    GameFinished(table);
    return;
  }

  DealCards(game, shown);
  game.RoundOpen = true;
  game.DealReady = true;
  game.ComputerAllIn = false;
  game.CanFlipComputerHole = false;
  game.CanFlipPlayerHole = true;
  game.Street = 0;
  game.BetState = BetState::NoExchange;
  shown[MenuItem::CutCard].Enabled = true;
  shown[Control::LabelPotMoney].Visible = false;
}

void BtRunGameClick(TableContext& table) {
  GameState& game = table.Game;
  TableDisplay& shown = table.Display;
  if (!game.RoundOpen) {
    ClearTable(table);
    return;
  }
  if (!game.DealReady) {
    if (game.BetState != BetState::NoExchange)
      PlayerFolds(table);
    else
      ClearTable(table);  // the press after the player folded
    return;
  }

  if (game.BetState == BetState::NoExchange) {
    // The ante is taken however little a bankroll holds.
    game.ComputerMoney -= kAnte;
    game.PlayerMoney -= kAnte;
    game.PotMoney += 2 * kAnte;
    ShowMoney(game, shown);
    BeginRound(table.History, game, kAnte);
  }
  if (PlayerOwes(game.BetState)) {
    AddMove(table.History, table.Game, HandSide::Player, MoveKind::Follow, game.ToFollow);
    MoveToPot(table, game.PlayerMoney, game.ToFollow);
    game.ToFollow = 0;
  }

  const StreetEvaluation e = EvaluateStreet(game.DealtCards, game.Street, game.Assessment);

  // The next street is the first whose cards are not yet on the table.
  if (game.Cards.Streets == 0) {
    shown[MenuItem::CutCard].Enabled = false;
    shown[Control::LabelPotMoney].Visible = true;
    game.Cards.Streets = 1;
    ShowCards(game, shown);
    shown[Control::ImgChip1].Visible = true;
    game.Street = 1;
    DealStreet(table.History, game, 1);
    shown[Control::Label1].Visible = true;
    shown[Control::LbPlayerName].Visible = true;
    DescribeStreet(table, e, 1);
    LeadRule(table, e.Result);
  } else if (game.Cards.Streets < 4) {
    DealLaterStreet(table, game.Cards.Streets + 1, e);
  } else {
    Showdown(table);
  }
}

void LeadRule(TableContext& table, HandOrder upCards) {
  GameState& game = table.Game;
  TableDisplay& shown = table.Display;
  if (upCards == HandOrder::FirstHigher) {
    shown[Control::LabelWhoWin].Text = Zh("Game", "Computer 話事");
    ComputerBets(table);
  } else if (upCards == HandOrder::SecondHigher) {
    shown[Control::LabelWhoWin].Text = Zh("Game", "%1 話事").With(PlayerName(table));
    PlayerHasSay(table);
  } else {
    // On a tie the dealer has the say: on street 1 the winner of the last
    // decided round, later always the computer.
    shown[Control::LabelWhoWin].Text = Zh("Game", "和，莊話事");
    if (game.Street == 1 && game.LastWinner == Winner::Player)
      PlayerHasSay(table);
    else
      ComputerBets(table);
  }
}

void Showdown(TableContext& table) {
  table.Display[Control::ImgChip5].Visible = true;
  SettleAndAnnounce(table, Zh("Game", "%1 Wins").With(PlayerName(table)));
}

void BtDialogFollowClick(TableContext& table) {
  const GameState& game = table.Game;
  if (!game.RoundOpen || game.DealReady || !PlayerOwes(game.BetState)) return;
  FollowAndDeal(table);
}

void FollowAndDeal(TableContext& table) {
  GameState& game = table.Game;
  game.DealReady = true;
  if (game.ComputerAllIn)
    ShowAll(table, game.BetAmount);
  else
    BtRunGameClick(table);
}

void ShowAll(TableContext& table, int32_t amount) {
  GameState& game = table.Game;
  TableDisplay& shown = table.Display;
  if (game.ComputerAllIn) {
    // The player follows the computer's all-in. A player's own all-in and
    // the computer's follow were recorded as the player confirmed it.
    AddMove(table.History, table.Game, HandSide::Player, MoveKind::Follow, amount);
    game.PlayerMoney -= amount;
    game.PotMoney += amount;
    SettleMove(table.History, game, HandSide::Player);
  } else {
    // The player's all-in, then the computer's follow of it.
    game.PlayerMoney -= amount + game.ToFollow;
    game.PotMoney += amount + game.ToFollow;
    SettleMove(table.History, game, HandSide::Player);
    game.ComputerMoney -= amount;
    game.PotMoney += amount;
    SettleMove(table.History, game, HandSide::Computer);
  }
  for (int i = 1; i < 5; ++i) shown[kPotPictures[i]].Visible = true;
  ShowMoney(game, shown);

  for (int street = game.Cards.Streets + 1; street <= 4; ++street) {
    game.Cards.Streets = street;
    ShowCards(game, shown);
    DealStreet(table.History, game, street);
    RepaintAndPause(table, 500);
  }
  SettleAndAnnounce(table, Zh("Game", "Player Wins"));
}

void GameFinished(TableContext& table) {
  GameState& game = table.Game;
  TableDisplay& shown = table.Display;
  PlayerRecord& current = table.Registry.PlayerRecs[kCurrentPlayerSlot];
  shown[Control::LabelPotMoney].Visible = false;
  ShownText message;
  if (game.PlayerMoney <= 0) {
    message = Zh("Game", "%1 已經破產\r\r是否希望\r\r東山復出，再戰江湖？").With(PlayerName(table));
    current.Loss = OneMore(current.Loss);
    EndMatch(table.History, MatchEnd::PlayerBankrupt);
  } else if (game.ComputerMoney <= 0) {
    message = Zh("Game", "Computer 已經破產\r\r是否乘勝進擊，接受下一場挑戰？");
    current.Win = OneMore(current.Win);
    EndMatch(table.History, MatchEnd::ComputerBankrupt);
  }
  // The result is kept at once beside the records, so that a crash from here
  // on still counts it; a failure to keep it is shown once the player has
  // answered.
  std::exception_ptr unkept = KeepVisit(table, false);
  if (Ask(table, MessageKind::Confirmation, message)) {
    const std::exception_ptr again = KeepVisit(table, true);
    if (!unkept) unkept = again;
    StartMatch(table);
  } else {
    CloseTable(table);
  }
  if (unkept) std::rethrow_exception(unkept);
}

}  // namespace durorave
