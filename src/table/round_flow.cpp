#include "table/round_flow.h"

#include <cstdint>
#include <string>

#include "core/deal.h"
#include "records/big5_text.h"
#include "records/player_registry.h"
#include "rules/hand_evaluation.h"
#include "table/betting_dialogue.h"
#include "table/money_display.h"
#include "table/score_captions.h"
#include "table/table_closing.h"
#include "table/table_screen.h"

namespace durorave {

namespace {

constexpr Control kPotPictures[] = {Control::ImgChip1, Control::ImgChip2, Control::ImgChip3,
                                    Control::ImgChip4, Control::ImgChip5};

std::string PlayerName(const TableContext& table) {
  return Big5ToUtf8(table.Registry.PlayerRecs[kCurrentPlayerSlot].Name.Bytes());
}

// Classifies both whole hands, describes them and compares them.
HandOrder CompareWholeHands(TableContext& table) {
  const DealtCardArray& cards = table.Game.DealtCards;
  const ClassifiedHand computer = ClassifyHand(cards, kComputerHand, 5);
  const ClassifiedHand player = ClassifyHand(cards, kPlayerHand, 5);
  DescribeHand(table.Window, computer.Category, computer.Ranks, 5, HandSide::Computer);
  DescribeHand(table.Window, player.Category, player.Ranks, 5, HandSide::Player);
  return CompareHands(computer.Category, player.Category, 5, computer.Ranks, player.Ranks).Result;
}

// Both hole cards turned up, the whole hands compared, the winner named and
// the pot divided. playerWins is what LabelWhoWin says when the player wins.
void SettleAndAnnounce(TableContext& table, const std::string& playerWins) {
  TableWindow& window = table.Window;
  window.SetCardFaceUp(1, true);
  window.SetCardFaceUp(6, true);
  const HandOrder result = CompareWholeHands(table);
  if (result == HandOrder::FirstHigher)
    window.SetText(Control::LabelWhoWin, "Computer Wins");
  else if (result == HandOrder::SecondHigher)
    window.SetText(Control::LabelWhoWin, playerWins);
  else
    window.SetText(Control::LabelWhoWin, "和局");
  AnnounceResult(table, result);
}

void DescribeStreet(TableContext& table, const StreetEvaluation& e, int n) {
  DescribeHand(table.Window, e.ComputerUp.Category, e.ComputerUp.Ranks, n, HandSide::Computer);
  DescribeHand(table.Window, e.PlayerUp.Category, e.PlayerUp.Ranks, n, HandSide::Player);
}

// Streets 2 to 4: the street's two up-cards and its pot picture.
void DealLaterStreet(TableContext& table, int street, const StreetEvaluation& e) {
  TableWindow& window = table.Window;
  window.SetVisible(CardControl(street + 1), true);
  window.SetVisible(CardControl(street + 6), true);
  window.SetVisible(kPotPictures[street - 1], true);
  table.Game.Street = street;
  DescribeStreet(table, e, street);
  LeadRule(table, e.Result);
}

}  // namespace

void DealCards(GameState& game, TableWindow& window) {
  game.DealtCards = DealTenCards(game.Random);
  for (int p = kFirstPosition; p <= kLastPosition; ++p) window.SetCard(p, game.DealtCards[p]);
}

void StartMatch(TableContext& table) {
  GameState& game = table.Game;
  TableWindow& window = table.Window;
  window.SetMaximized(window.ScreenIs640Wide());
  window.SetVisible(Control::Chip41, false);
  window.SetVisible(Control::Chip42, false);
  for (int p = kFirstPosition; p <= kLastPosition; ++p) window.SetVisible(CardControl(p), true);
  window.SetVisible(Control::BtRunGame, true);
  window.SetText(Control::BtRunGame, "開始牌局");

  game.ComputerMoney = 10000;
  game.PlayerMoney = 10000;
  game.PotMoney = 0;
  game.ComputerWinnings = 0;
  game.PlayerWinnings = 0;
  game.ComputerBetTotal = 0;
  ShowMoney(game, window);

  ++game.MatchNumber;
  game.RoundOpen = false;
  game.BetState = BetState::NoExchange;
  game.CanFlipComputerHole = false;
  game.CanFlipPlayerHole = false;
  window.SetVisible(Control::LabelPotMoney, false);

  SeedRandom(game.Random, table.Time.TimeOfDayMs());

  if (game.MatchNumber == 1) {
    game.MusicTrack = 100;
    MusicRandom1Click(table);
  }
}

void ClearTable(TableContext& table) {
  GameState& game = table.Game;
  TableWindow& window = table.Window;
  window.SetText(Control::LabelScore1, "");
  window.SetText(Control::LabelScore2, "");
  window.SetText(Control::LabelWhoWin, "");
  window.SetText(Control::LabelMessg, "");

  for (int p = kFirstPosition; p <= kLastPosition; ++p) {
    window.SetVisible(CardControl(p), false);
    window.SetCardFaceUp(p, p != 1 && p != 6);
  }

  window.SetVisible(Control::Label1, false);
  window.SetVisible(Control::LbPlayerName, false);
  for (Control picture : kPotPictures) window.SetVisible(picture, false);
  window.SetVisible(Control::BtDialogFollow, false);
  window.SetVisible(Control::BtRaise, false);
  window.SetVisible(Control::EdFollowAmount, false);
  window.SetVisible(Control::BtRunGame, true);
  window.SetText(Control::BtRunGame, "派牌 $5");
  window.SetText(Control::LbPlayerName, table.Host.PlayerDisplayName());

  game.ComputerMoney += game.ComputerWinnings;
  game.PlayerMoney += game.PlayerWinnings;
  game.PotMoney = 0;
  game.ToFollow = 0;
  ShowMoney(game, window);

  if (game.PlayerMoney <= 0 || game.ComputerMoney <= 0) {
    GameFinished(table);
    return;
  }

  DealCards(game, window);
  game.RoundOpen = true;
  game.DealReady = true;
  game.ComputerAllIn = false;
  game.CanFlipComputerHole = false;
  game.CanFlipPlayerHole = true;
  game.Street = 0;
  game.BetState = BetState::NoExchange;
  window.SetMenuEnabled(MenuItem::CutCard, true);
  window.SetVisible(Control::LabelPotMoney, false);
}

void BtRunGameClick(TableContext& table) {
  GameState& game = table.Game;
  TableWindow& window = table.Window;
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
    game.ComputerMoney -= 5;
    game.PlayerMoney -= 5;
    game.PotMoney += 10;
    ShowMoney(game, window);
  }
  if (PlayerOwes(game.BetState)) {
    MoveToPot(table, game.PlayerMoney, game.ToFollow);
    game.ToFollow = 0;
  }

  const StreetEvaluation e = EvaluateStreet(game.DealtCards, game.Street, game.Assessment);

  if (!window.IsVisible(Control::Card2)) {
    window.SetMenuEnabled(MenuItem::CutCard, false);
    window.SetVisible(Control::LabelPotMoney, true);
    for (int p : {1, 2, 6, 7}) window.SetVisible(CardControl(p), true);
    window.SetVisible(Control::ImgChip1, true);
    game.Street = 1;
    window.SetVisible(Control::Label1, true);
    window.SetVisible(Control::LbPlayerName, true);
    DescribeStreet(table, e, 1);
    LeadRule(table, e.Result);
  } else if (!window.IsVisible(Control::Card3)) {
    DealLaterStreet(table, 2, e);
  } else if (!window.IsVisible(Control::Card4)) {
    DealLaterStreet(table, 3, e);
  } else if (!window.IsVisible(Control::Card5)) {
    DealLaterStreet(table, 4, e);
  } else {
    Showdown(table);
  }
}

void LeadRule(TableContext& table, HandOrder upCards) {
  GameState& game = table.Game;
  TableWindow& window = table.Window;
  if (upCards == HandOrder::FirstHigher) {
    window.SetText(Control::LabelWhoWin, "Computer 話事");
    ComputerBets(table);
  } else if (upCards == HandOrder::SecondHigher) {
    window.SetText(Control::LabelWhoWin, PlayerName(table) + " 話事");
    PlayerHasSay(table);
  } else {
    // On a tie the dealer has the say: on street 1 the winner of the last
    // decided round, later always the computer.
    window.SetText(Control::LabelWhoWin, "和，莊話事");
    if (game.Street == 1 && game.LastWinner == Winner::Player)
      PlayerHasSay(table);
    else
      ComputerBets(table);
  }
}

void Showdown(TableContext& table) {
  table.Window.SetVisible(Control::ImgChip5, true);
  SettleAndAnnounce(table, PlayerName(table) + " Wins");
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
  TableWindow& window = table.Window;
  if (game.ComputerAllIn) {
    game.PlayerMoney -= amount;
    game.PotMoney += amount;
  } else {
    game.ComputerMoney -= amount;
    game.PlayerMoney -= amount + game.ToFollow;
    game.PotMoney += 2 * amount + game.ToFollow;
  }
  for (int i = 1; i < 5; ++i) window.SetVisible(kPotPictures[i], true);
  ShowMoney(game, window);

  for (int street = 2; street <= 4; ++street) {
    if (window.IsVisible(CardControl(street + 1))) continue;
    window.SetVisible(CardControl(street + 1), true);
    window.SetVisible(CardControl(street + 6), true);
    window.RepaintAndPause(500);
  }
  SettleAndAnnounce(table, "Player Wins");
}

void GameFinished(TableContext& table) {
  GameState& game = table.Game;
  TableWindow& window = table.Window;
  PlayerRecord& current = table.Registry.PlayerRecs[kCurrentPlayerSlot];
  window.SetVisible(Control::LabelPotMoney, false);
  std::string message;
  if (game.PlayerMoney <= 0) {
    message = PlayerName(table) + " 已經破產\r\r是否希望\r\r東山復出，再戰江湖？";
    current.Loss = OneMore(current.Loss);
  } else if (game.ComputerMoney <= 0) {
    message = "Computer 已經破產\r\r是否乘勝進擊，接受下一場挑戰？";
    current.Win = OneMore(current.Win);
  }
  if (window.Ask(MessageKind::Confirmation, message)) {
    for (int p = kFirstPosition; p <= kLastPosition; ++p) window.SetCardFaceUp(p, false);
    StartMatch(table);
  } else {
    CloseTable(table);
  }
}

}  // namespace durorave
