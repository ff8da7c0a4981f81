// The hand history window beside the real table: opened from the Game menu
// or with Ctrl+H, following the game as it is played, read by a screen
// reader, and saved as UTF-8 text.
#include "ui/hand_history_window.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "records/hand_store.h"
#include "support/temporary_directory.h"
#include "table/hand_history_csv.h"
#include "table_harness.h"
#include "ui/card_face.h"
#include "ui/hand_history_lines.h"
#include "ui/hand_history_listing.h"
#include "ui/hand_history_place.h"

namespace durorave::test {
namespace {

class HandHistoryWindowTest : public TableWindowTest {
 protected:
  HandHistoryWindow* History() const { return form->findChild<HandHistoryWindow*>(); }
  QTreeView* Tree() const { return form->findChild<QTreeView*>(QStringLiteral("HistoryTree")); }
  QAbstractItemModel* Model() const { return Tree()->model(); }
  int EntryCount() const { return Model()->rowCount(); }
  QModelIndex Entry(int newestFirst) const { return Model()->index(newestFirst, 0); }
  static QModelIndex Child(const QModelIndex& index, int row) {
    return index.model()->index(row, 0, index);
  }
  static QString TextOf(const QModelIndex& index) { return index.data().toString(); }

  // The lines under a line, as shown.
  static QStringList Lines(const QModelIndex& index) {
    QStringList lines;
    for (int i = 0; i < index.model()->rowCount(index); ++i) lines << TextOf(Child(index, i));
    return lines;
  }

  // Everything the list holds, opened or not, scrolled to or not, as the
  // saved file writes it.
  QString ListedText() const {
    while (Model()->canFetchMore({})) Model()->fetchMore({});
    QString text;
    std::function<void(const QModelIndex&, int)> add = [&](const QModelIndex& index, int depth) {
      text += QString(2 * depth, QLatin1Char(' ')) + TextOf(index) + QLatin1Char('\n');
      for (int i = 0; i < Model()->rowCount(index); ++i) add(Child(index, i), depth + 1);
    };
    for (int i = 0; i < EntryCount(); ++i) {
      text += QLatin1Char('\n');
      add(Entry(i), 0);
    }
    return text;
  }

  std::string SavedBytes() const {
    std::ifstream file(saveAs.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  void ClickSave() {
    QTest::mouseClick(History()->findChild<QPushButton*>(QStringLiteral("HistorySave")),
                      Qt::LeftButton);
  }

  QString Card(int position) const { return SpokenName(FaceOf(game.DealtCards[position]), true); }
};

TEST_F(HandHistoryWindowTest, TheGameMenuAndCtrlHOpenItBesideTheTable) {
  Open();
  QAction* item = Action(MenuItem::HandHistory1);
  EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
  // Its letter is its own among the Game menu's items.
  QSet<QKeySequence> letters;
  for (QAction* each : form->findChild<QMenu*>(QStringLiteral("Game1"))->actions())
    if (!each->isSeparator()) letters.insert(QKeySequence::mnemonic(each->text()));
  EXPECT_EQ(letters.size(), 5);
  EXPECT_TRUE(letters.contains(QKeySequence(QStringLiteral("Alt+H"))));

  QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
  ASSERT_NE(History(), nullptr);
  EXPECT_TRUE(History()->isVisible());
  EXPECT_TRUE(History()->isWindow());
  EXPECT_FALSE(History()->isModal());
  EXPECT_EQ(History()->windowTitle(), "Hand History");
  EXPECT_EQ(EntryCount(), 0);

  // The table plays on while it is open.
  Click(Control::BtRunGame);
  EXPECT_EQ(Text(Control::BtRunGame), "派牌 $5");
  History()->close();
  Choose(MenuItem::HandHistory1);
  EXPECT_TRUE(History()->isVisible());
  EXPECT_EQ(form->findChildren<HandHistoryWindow*>().size(), 1);
}

struct PlaceCase {
  const char* name;
  QRect screen;
  QRect table;  // its frame
  bool maximized;
  int computersCardsBottom;
  QRect history;  // its frame, wanted 680 x 480
};

class HandHistoryPlaceCase : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(HandHistoryPlaceCase, IsBesideTheTableElseAtTheBottomOfTheScreen) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(HandHistoryPlace(c.screen, c.table, {680, 480}, c.maximized, c.computersCardsBottom),
            c.history);
}

const QRect kFullHd(0, 0, 1920, 1080);

INSTANTIATE_TEST_SUITE_P(
    Screens, HandHistoryPlaceCase,
    ::testing::Values(
        PlaceCase{
            "RoomOnTheRight", kFullHd, {100, 100, 660, 500}, false, 250, {760, 100, 680, 480}},
        PlaceCase{
            "RoomOnlyOnTheLeft", kFullHd, {1200, 100, 660, 500}, false, 250, {520, 100, 680, 480}},
        PlaceCase{"NarrowedBesideACentredTable",
                  kFullHd,
                  {640, 290, 640, 500},
                  false,
                  440,
                  {0, 290, 640, 480}},
        PlaceCase{"NarrowedOnTheSideWithMoreRoom",
                  kFullHd,
                  {620, 290, 640, 500},
                  false,
                  440,
                  {1260, 290, 660, 480}},
        PlaceCase{
            "KeptOnTheScreen", kFullHd, {100, 800, 660, 270}, false, 950, {760, 600, 680, 480}},
        PlaceCase{"NoRoomBeside",
                  {0, 0, 1024, 768},
                  {192, 150, 640, 470},
                  false,
                  280,
                  {0, 288, 680, 480}},
        PlaceCase{"NoRoomBesideButMoreOnTheRight",
                  {0, 0, 1024, 768},
                  {50, 150, 640, 470},
                  false,
                  280,
                  {344, 288, 680, 480}},
        PlaceCase{"OverAMaximizedTable", kFullHd, kFullHd, true, 300, {0, 600, 680, 480}},
        PlaceCase{"ShortenedBelowTheComputersCards",
                  {0, 0, 800, 600},
                  {0, 0, 800, 600},
                  true,
                  160,
                  {0, 161, 680, 439}},
        PlaceCase{"NeverShorterThanItsSmallest",
                  {0, 0, 800, 300},
                  {0, 0, 800, 300},
                  true,
                  200,
                  {0, 100, 680, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandHistoryWindowTest, OpensBesideTheTableThenWhereThePlayerPutIt) {
  Open();
  Choose(MenuItem::HandHistory1);
  const QRect screen = History()->screen()->availableGeometry();
  QWidget* card = Widget(Control::Card1);
  EXPECT_EQ(History()->frameGeometry().topLeft(),
            HandHistoryPlace(screen, form->frameGeometry(), {680, 480}, false,
                             card->mapToGlobal(QPoint(0, card->height())).y())
                .topLeft());
  // Put elsewhere, closed and opened again: where it was put.
  const QPoint put = screen.topLeft() + QPoint(30, 40);
  History()->move(put);
  History()->close();
  Choose(MenuItem::HandHistory1);
  EXPECT_EQ(History()->pos(), put);
  // And at the next table.
  answers.push_back(true);
  Choose(MenuItem::Exit1);
  ASSERT_TRUE(released);
  Open();
  Choose(MenuItem::HandHistory1);
  EXPECT_EQ(History()->pos(), put);
}

TEST_F(HandHistoryWindowTest, OverAMaximizedTableOpensAtTheScreensEdge) {
  Open();
  Choose(MenuItem::Max1);
  QTest::qWait(0);
  ASSERT_TRUE(form->windowState() & Qt::WindowMaximized);
  Choose(MenuItem::HandHistory1);
  const QRect screen = History()->screen()->availableGeometry();
  EXPECT_EQ(History()->frameGeometry().bottomLeft(), screen.bottomLeft());
  // Not over the computer's cards, along the top of the table.
  for (int p = 1; p <= 5; ++p) {
    QWidget* card = Widget(CardControl(p));
    const QRect onScreen(card->mapToGlobal(QPoint(0, 0)), card->size());
    EXPECT_FALSE(History()->frameGeometry().intersects(onScreen)) << p;
  }
}

TEST_F(HandHistoryWindowTest, ListsTheNewestRoundFirstAndFollowsEveryStep) {
  Open(kComputerBetsFirst);
  Choose(MenuItem::HandHistory1);
  Click(Control::BtRunGame);
  EXPECT_EQ(EntryCount(), 0) << "nothing dealt yet";
  Click(Control::BtRunGame);
  ASSERT_EQ(EntryCount(), 1);
  const QPersistentModelIndex first = Entry(0);
  EXPECT_EQ(TextOf(first), "Match 1, round 1: in play");
  EXPECT_TRUE(Tree()->isExpanded(first));
  ASSERT_EQ(Model()->rowCount(first), 2);
  EXPECT_EQ(TextOf(Child(first, 0)).section(QStringLiteral(", "), 1), "Computer not shown");
  EXPECT_TRUE(Tree()->isExpanded(Child(first, 1))) << "a street shows its moves";
  const QString bet = QString::fromStdString(Text(Control::BtDialogFollow)).mid(3);
  EXPECT_EQ(Lines(Child(first, 1)),
            QStringList({"Antes: $5 each",
                         "Computer bets $" + bet + ", saying “我下注 $" + bet + " 輪到你”"}));

  Click(Control::BtRunGame);  // the player folds
  ASSERT_EQ(EntryCount(), 1);
  EXPECT_EQ(first.row(), 0) << "the same entry, brought up to date";
  EXPECT_EQ(
      TextOf(first),
      QStringLiteral("Match 1, round 1: ANN folds, Computer takes $%1").arg(10 + bet.toInt()));
  EXPECT_EQ(Lines(Child(first, 1)).last(), "ANN folds");
  Click(Control::Card1);
  EXPECT_EQ(Child(first, 0).data(Qt::AccessibleTextRole).toString(),
            "Hole cards: ANN " + Card(6) + ", Computer " + Card(1))
      << "turned after the fold, the computer's hole card is seen";

  Click(Control::BtRunGame);
  Click(Control::BtRunGame);
  ASSERT_EQ(EntryCount(), 2);
  EXPECT_TRUE(TextOf(Entry(0)).startsWith("Match 1, round 2: "));
  EXPECT_EQ(first.row(), 1);
  EXPECT_TRUE(Tree()->isExpanded(Entry(0)));
  EXPECT_FALSE(Tree()->isExpanded(first)) << "the round before closes";
}

TEST_F(HandHistoryWindowTest, TheComputersFollowIsListedDuringItsPause) {
  Open(kPlayerSaysAndComputerFollows);
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);
  Choose(MenuItem::HandHistory1);
  QStringList duringPause;
  this->duringPause = [&](int) { duringPause = Lines(Child(Entry(0), 1)); };
  TypeStake("10");
  Click(Control::BtRaise);
  EXPECT_EQ(duringPause, QStringList({"Antes: $5 each", "ANN bets $10",
                                      "Computer follows $10, saying “好，我跟”"}));
  ASSERT_EQ(Model()->rowCount(Entry(0)), 3) << "street 2 came by itself";
  EXPECT_TRUE(TextOf(Child(Entry(0), 2)).startsWith("Street 2: "));
}

TEST_F(HandHistoryWindowTest, AScreenReaderHearsEveryLineWithTheCardsByName) {
  Open(kComputerBetsFirst);
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);
  Choose(MenuItem::HandHistory1);
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(Tree());
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->role(), QAccessible::Tree);
  EXPECT_EQ(tree->text(QAccessible::Name), "Rounds, newest first");
  QStringList heard;
  for (int i = 0; i < tree->childCount(); ++i)
    if (QAccessibleInterface* row = tree->child(i); row && row->role() == QAccessible::TreeItem)
      heard << row->text(QAccessible::Name);
  EXPECT_EQ(heard, QStringList({
                       "Match 1, round 1: in play",
                       "Hole cards: ANN " + Card(6) + ", Computer not shown",
                       "Street 1: Computer " + Card(2) + ", ANN " + Card(7),
                       Lines(Child(Entry(0), 1))[0],
                       Lines(Child(Entry(0), 1))[1],
                   }));
}

TEST_F(HandHistoryWindowTest, SavesTheListAsUtf8Text) {
  TemporaryDirectory folder;
  Open(kComputerStakesAllFirst);
  Choose(MenuItem::HandHistory1);
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);
  ASSERT_EQ(Text(Control::LabelMessg), "一次 Show 晒\r有冇膽跟？");
  Click(Control::BtDialogFollow);
  answers.push_back(true);    // another match after the bankruptcy
  Click(Control::BtRunGame);  // the match ends; the next starts
  Click(Control::BtRunGame);
  Click(Control::BtRunGame);  // its first round, dealt alike

  saveAs = QString::fromStdString((folder.path() / "歷史.txt").string());
  ClickSave();
  ASSERT_EQ(savesAsked.size(), 1u);
  EXPECT_TRUE(savesAsked[0].endsWith("/hand-history.txt"));
  EXPECT_EQ(SavedBytes(), R"(Durorave hand history: ANN
Newest round first.

Match 2, round 1: in play
  Hole cards: ANN J♦, Computer not shown
  Street 1: Computer A♣, ANN 2♣
    Antes: $5 each
    Computer stakes everything: $9995, saying “一次 Show 晒 有冇膽跟？”

Match 1 over: ANN is bankrupt

Match 1, round 1: Computer wins the pot of $20000
  Hole cards: ANN J♦, Computer 9♣
  Street 1: Computer A♣, ANN 2♣
    Antes: $5 each
    Computer stakes everything: $9995, saying “一次 Show 晒 有冇膽跟？”
    ANN follows $9995
  Street 2: Computer 9♥, ANN 6♥
  Street 3: Computer 5♥, ANN K♣
  Street 4: Computer 2♠, ANN 9♠
  Hands: Computer Pair 9 9 A 5 2, ANN All Singles K J 9 6 2
  Computer says “哈哈哈…… 𠍾面 $20000 全歸我”
  Pot $20000; after it Computer $20000, ANN $0
)");
  // The file holds everything listed, entries closed or open.
  EXPECT_EQ(QString::fromStdString(SavedBytes()),
            "Durorave hand history: ANN\nNewest round first.\n" + ListedText());

  // Named .csv: one line per action, oldest first, for a spreadsheet.
  saveAs = QString::fromStdString((folder.path() / "history.CSV").string());
  ClickSave();
  EXPECT_EQ(SavedBytes(),
            HistoryCsvHeading() +
                "ANN,1,1,1,1,computer,all-in,9995,\"一次 Show 晒\r有冇膽跟？\",10005,0,"
                "9995,Ac,2c,Jd,9c,computer wins\r\n"
                "ANN,1,1,1,2,player,follow,9995,,20000,0,0,Ac,2c,Jd,9c,computer wins\r\n"
                "ANN,2,1,1,1,computer,all-in,9995,\"一次 Show 晒\r有冇膽跟？\",10005,0,"
                "9995,Ac,2c,Jd,,in play\r\n");
}

TEST(HandHistoryLines, EveryKindOfMoveAndResultReads) {
  HandHistory history;
  history.PlayerName = "陳大文";
  HistoryMatch match{.Number = 3, .End = MatchEnd::ComputerBankrupt, .Rounds = {}};
  HistoryRound round;
  round.Match = 3;
  round.Number = 7;
  round.Ante = 5;
  round.PlayerHole = {14, 4};
  round.Streets.push_back(
      {.Number = 1,
       .ComputerUp = {10, 1},
       .PlayerUp = {12, 2},
       .Moves = {{HandSide::Player, MoveKind::Bet, 100, {""}},
                 {HandSide::Computer, MoveKind::Raise, 50, {"我大你 $50\r怕未？"}},
                 {HandSide::Player, MoveKind::Raise, 20, {""}},
                 {HandSide::Computer, MoveKind::Follow, 20, {"好，我跟"}}}});
  round.Streets.push_back({.Number = 2,
                           .ComputerUp = {2, 3},
                           .PlayerUp = {11, 4},
                           .Moves = {{HandSide::Player, MoveKind::AllIn, 9735, {""}},
                                     {HandSide::Computer, MoveKind::Fold, 0, {""}}}});
  for (const auto& [result, summary] : std::vector<std::pair<RoundResult, QString>>{
           {RoundResult::InPlay, "in play"},
           {RoundResult::ComputerWins, "Computer wins the pot of $265"},
           {RoundResult::PlayerWins, "陳大文 wins the pot of $265"},
           {RoundResult::Tie, "a tie, the pot of $265 split"},
           {RoundResult::PlayerFolded, "陳大文 folds, Computer takes $265"},
           {RoundResult::ComputerFolded, "Computer folds, 陳大文 takes $265"}}) {
    round.Result = result;
    round.Pot = 265;
    match.Rounds = {round};
    history.Matches = {match};
    EXPECT_EQ(EntryLine(history, {0, 0}).text, "Match 3, round 7: " + summary);
  }
  VisitListing listing(history);
  listing.Refresh();
  EXPECT_EQ(ListingText(history.PlayerName, listing), R"(Durorave hand history: 陳大文
Newest round first.

Match 3 over: Computer is bankrupt

Match 3, round 7: Computer folds, 陳大文 takes $265
  Hole cards: 陳大文 A♠, Computer not shown
  Street 1: Computer 10♦, 陳大文 Q♣
    Antes: $5 each
    陳大文 bets $100
    Computer raises $50, saying “我大你 $50 怕未？”
    陳大文 raises $20
    Computer follows $20, saying “好，我跟”
  Street 2: Computer 2♥, 陳大文 J♠
    陳大文 stakes everything: $9735
    Computer folds
  Pot $265; after it Computer $0, 陳大文 $0
)");
  EXPECT_EQ(EntryLine(history, {0, 0}).children[1].spoken,
            "Street 1: Computer Ten of Diamonds, 陳大文 Queen of Clubs");
}

TEST_F(HandHistoryWindowTest, TheFilterListsThePlayersKeptRoundsOrEveryOne) {
  TemporaryDirectory folder;
  const QString was = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(folder.path().string()));
  HistoryRound kept;
  kept.Match = 3;
  kept.Number = 7;
  kept.Result = RoundResult::Tie;
  kept.PlayerHole = {14, 4};
  kept.ComputerHoleDealt = {10, 1};
  {
    HandStore store(kHandStoreFileName);
    store.StoreRound(store.BeginVisit(store.RegisterPlayer("ANN", 1), 2), 3, kept);
    kept.Number = 8;
    store.StoreRound(store.BeginVisit(store.RegisterPlayer("BOB", 4), 5), 6, kept);
  }
  Open();
  Choose(MenuItem::HandHistory1);
  auto* filter = History()->findChild<QComboBox*>(QStringLiteral("HistoryFilter"));
  const auto choose = [&](int index) {
    filter->setCurrentIndex(index);
    emit filter->activated(index);
  };
  choose(1);
  ASSERT_EQ(EntryCount(), 1);
  EXPECT_EQ(TextOf(Entry(0)), "Match 3, round 7: a tie, the pot of $0 split");
  choose(2);
  ASSERT_EQ(EntryCount(), 2);
  EXPECT_EQ(TextOf(Entry(0)), "Match 3, round 8: a tie, the pot of $0 split");
  choose(0);
  EXPECT_EQ(EntryCount(), 0) << "nothing played at this table yet";
  QDir::setCurrent(was);
}

TEST_F(HandHistoryWindowTest, ACancelledOrFailedSaveWritesNothing) {
  TemporaryDirectory folder;
  Open();
  Choose(MenuItem::HandHistory1);
  saveAs.clear();
  ClickSave();
  EXPECT_EQ(savesAsked.size(), 1u);
  EXPECT_TRUE(errors.empty());

  saveAs = QString::fromStdString((folder.path() / "no such folder" / "h.txt").string());
  ClickSave();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(
      errors[0].starts_with("The hand history could not be saved to " + saveAs.toStdString()))
      << errors[0];
  EXPECT_FALSE(std::filesystem::exists(saveAs.toStdString()));
}

TEST_F(HandHistoryWindowTest, ClosesWithTheTable) {
  Open();
  Choose(MenuItem::HandHistory1);
  ASSERT_TRUE(History()->isVisible());
  answers.push_back(true);
  Choose(MenuItem::Exit1);
  ASSERT_TRUE(released);
  EXPECT_FALSE(History()->isVisible());
}

}  // namespace
}  // namespace durorave::test
