// The table window as loaded: every control where the layout puts it, with
// its colours, font height, text, tooltip, visibility and names; the client
// area, the window's frame, the stacking order and the menu tree.
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <optional>

#include "table_harness.h"
#include "ui/card_widget.h"
#include "ui/chip_widget.h"

namespace durorave::test {
namespace {

// Exact RGB values: rows compare them with QColor equality, both against palettes and against
// pixels grabbed from the painted surface, so even a one-unit change in a component fails a test.
const QColor kGreen(0, 128, 0);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kAqua(0, 255, 255);
const QColor kOlive(128, 128, 0);
const QColor kRed(255, 0, 0);

// Kind steers each check: which palette role is read for the text colour, whether the whole
// geometry or only the top-left corner is compared (AutoSizeLabel), whether the fill comes from
// Base (Edit) or Window, and whether the accessible role must be Graphic (Card, Chip).
enum class Kind { Label, AutoSizeLabel, Button, Edit, Card, Chip, Picture, Panel, StaticText };

// One expected control, found by name. An empty optional or a zero fontHeight means that property
// is not checked; caption, tooltip, visible and spoken are always compared.
struct ControlRow {
  QString name;
  Kind kind;
  // For an automatic-size label only rect.topLeft() is used; width and height are left at zero.
  QRect rect;  // an automatic-size label: only where it starts
  int fontHeight = 0;
  std::optional<QColor> text;
  std::optional<QColor> fill;  // the background the control paints itself
  QString caption;
  QString tooltip;
  bool visible = true;
  QString spoken;
};

// The fixed controls first, then ten cards and the chip stacks generated in loops; the order is
// irrelevant to the geometry test, which looks each row up by name.
std::vector<ControlRow> LayoutTable() {
  std::vector<ControlRow> rows = {
      {"LabelWhoWin", Kind::Label, {184, 184, 257, 33}, 16, kWhite, kGreen, "", "", true, ""},
      {"Label1",
       Kind::AutoSizeLabel,
       {64, 120, 0, 0},
       16,
       kYellow,
       kGreen,
       "Computer",
       "",
       false,
       "Computer"},
      {"LbPlayerName",
       Kind::AutoSizeLabel,
       {272, 384, 0, 0},
       16,
       kYellow,
       kGreen,
       "Player",
       "",
       false,
       "Player"},
      {"LabelComputerMoney",
       Kind::AutoSizeLabel,
       {544, 16, 0, 0},
       15,
       kBlack,
       kGreen,
       "10000",
       "",
       true,
       "10000"},
      {"LabelPotMoney",
       Kind::AutoSizeLabel,
       {80, 224, 0, 0},
       16,
       kWhite,
       kGreen,
       "$0",
       "",
       true,
       "$0"},
      {"LabelPlayerMoney",
       Kind::Label,
       {56, 384, 89, 18},
       16,
       kNavy,
       kGreen,
       "$10000",
       "",
       true,
       "$10000"},
      {"LabelScore1", Kind::Label, {248, 120, 113, 41}, 12, kAqua, kGreen, "", "", true, ""},
      {"LabelScore2", Kind::Label, {248, 240, 113, 41}, 12, kAqua, kGreen, "", "", true, ""},
      {"LabelMessg", Kind::Label, {440, 72, 177, 41}, 16, kWhite, kOlive, "", "", true, ""},
      {"ImgChip1", Kind::Picture, {40, 208, 34, 28}, 0, {}, {}, "", "", false, "chips in the pot"},
      {"ImgChip2", Kind::Picture, {80, 184, 33, 32}, 0, {}, {}, "", "", false, "chips in the pot"},
      {"ImgChip3", Kind::Picture, {48, 168, 33, 40}, 0, {}, {}, "", "", false, "chips in the pot"},
      {"ImgChip4", Kind::Picture, {112, 176, 33, 48}, 0, {}, {}, "", "", false, "chips in the pot"},
      {"ImgChip5", Kind::Picture, {144, 160, 33, 52}, 0, {}, {}, "", "", false, "chips in the pot"},
      {"Panel1", Kind::Panel, {440, 128, 177, 137}, 0, {}, kGreen, "", "", true, ""},
      {"BtRunGame",
       Kind::Button,
       {456, 224, 145, 25},
       16,
       kYellow,
       {},
       "開始牌局",
       "",
       true,
       "開始牌局"},
      {"BtDialogFollow",
       Kind::Button,
       {456, 144, 145, 25},
       16,
       kBlack,
       {},
       "跟 $",
       "",
       false,
       "跟 $"},
      {"BtRaise", Kind::Button, {456, 184, 89, 25}, 16, kRed, {}, "加注 $", "", false, "加注 $"},
      {"EdFollowAmount",
       Kind::Edit,
       {544, 184, 57, 24},
       16,
       kBlack,
       kWhite,
       "",
       "Input your stake",
       false,
       "Stake"},
      {"StaticText1",
       Kind::StaticText,
       {464, 16, 80, 21},
       15,
       kBlack,
       {},
       "現有籌碼 $",
       "",
       true,
       "現有籌碼 $"},
  };
  // Cards 1 to 5 are the computer's along the top (y 16), 6 to 10 the player's lower down (y 280),
  // each 71x96 and 80 pixels apart. Example: p=3 gives x=21+160=181; p=7 gives x=213+80=293.
  for (int p = 1; p <= 10; ++p) {
    const bool computer = p <= 5;
    const QRect rect(computer ? 21 + 80 * (p - 1) : 213 + 80 * (p - 6), computer ? 16 : 280, 71,
                     96);
    rows.push_back({QStringLiteral("Card%1").arg(p),
                    Kind::Card,
                    rect,
                    0,
                    {},
                    {},
                    "",
                    "",
                    true,
                    "card face down"});
  }
  // A column of chips of one value, numbered first to last, at x=left, each 8 pixels below the one
  // before. Example: Chip12 is at (127,286) and Chip20 at (127,286+8*8=350). Numbers 11, 21 and 31
  // fall in no stack, so they get no row.
  struct Stack {
    int first, last, value, left, firstTop;
  };
  for (const Stack& s :
       {Stack{1, 10, 1, 167, 278}, Stack{12, 20, 10, 127, 286}, Stack{22, 30, 100, 87, 286},
        Stack{32, 40, 1000, 47, 287}, Stack{41, 42, 5000, 7, 343}}) {
    for (int n = s.first; n <= s.last; ++n)
      rows.push_back({QStringLiteral("Chip%1").arg(n),
                      Kind::Chip,
                      QRect(s.left, s.firstTop + 8 * (n - s.first), 32, 32),
                      0,
                      {},
                      {},
                      "",
                      "",
                      true,
                      QString::number(s.value)});
  }
  return rows;
}

// Buttons keep their text colour in ButtonText and edits in Text; every other kind, labels
// included, in WindowText.
QColor TextColour(const QWidget* widget, Kind kind) {
  switch (kind) {
    case Kind::Button:
      return widget->palette().color(QPalette::ButtonText);
    case Kind::Edit:
      return widget->palette().color(QPalette::Text);
    default:
      return widget->palette().color(QPalette::WindowText);
  }
}

// Reads the caption from a label, button or line edit and returns an empty string for any other
// widget, so rows for cards, chips, pictures and the panel must expect an empty caption.
QString ShownText(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<const QPushButton*>(widget)) return button->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  return {};
}

class TableLayoutTest : public TableWindowTest {};

TEST_F(TableLayoutTest, EveryControlStandsAsTheLayoutSays) {
  // Shown and exposed before the grab, so the image holds what was really painted; it is grabbed
  // once and shared by every row.
  TableForm& table = Create();
  table.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
  const QImage painted = Surface()->grab().toImage();
  for (const ControlRow& row : LayoutTable()) {
    SCOPED_TRACE(row.name.toStdString());
    auto* widget = Surface()->findChild<QWidget*>(row.name);
    ASSERT_NE(widget, nullptr);
    // Every control must be a direct child of the surface, so row rects and the grabbed image use
    // the same coordinates.
    EXPECT_EQ(widget->parentWidget(), Surface());
    if (row.kind == Kind::AutoSizeLabel) {
      // It starts where the layout says and is as large as its caption.
      EXPECT_EQ(widget->pos(), row.rect.topLeft());
      // An automatic-size label fits its caption, so it is checked only to be at least as wide as
      // the caption's advance and as tall as one line.
      const QFontMetrics metrics(widget->font());
      EXPECT_GE(widget->width(), metrics.horizontalAdvance(row.caption));
      EXPECT_GE(widget->height(), metrics.height());
    } else {
      EXPECT_EQ(widget->geometry(), row.rect);
    }
    if (row.fontHeight) {
      EXPECT_EQ(widget->font().pixelSize(), row.fontHeight);
    }
    if (row.text) {
      EXPECT_EQ(TextColour(widget, row.kind), *row.text);
    }
    if (row.fill) {
      // An edit box paints its base itself.
      if (row.kind != Kind::Edit) {
        EXPECT_TRUE(widget->autoFillBackground());
      }
      const QPalette::ColorRole role = row.kind == Kind::Edit ? QPalette::Base : QPalette::Window;
      EXPECT_EQ(widget->palette().color(role), *row.fill);
      // And on the screen, in a corner where no text falls.
      if (row.visible && row.kind == Kind::Label) {
        const QPoint corner = row.rect.bottomRight() - QPoint(1, 1);
        EXPECT_EQ(QColor(painted.pixel(corner)), *row.fill);
      }
    }
    EXPECT_EQ(ShownText(widget), row.caption);
    EXPECT_EQ(widget->toolTip(), row.tooltip);
    // The widget's own hidden flag, not isVisible, so the row says whether the control itself is
    // meant to be shown.
    EXPECT_EQ(!widget->isHidden(), row.visible);
    EXPECT_EQ(widget->accessibleName(), row.spoken);
    if (row.kind == Kind::Card || row.kind == Kind::Chip) {
      EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->role(), QAccessible::Graphic);
    }
  }
}

// The chip stacks again, here with the chip type each one carries as well as its value.
TEST_F(TableLayoutTest, ChipsCarryTheirValuesAndColours) {
  Create();
  struct Expected {
    int first, last, value;
    TChipType type;
  };
  for (const Expected& e :
       {Expected{1, 10, 1, TChipType::WhiteChip}, Expected{12, 20, 10, TChipType::GreenChip},
        Expected{22, 30, 100, TChipType::RedChip}, Expected{32, 40, 1000, TChipType::YellowChip},
        Expected{41, 42, 5000, TChipType::BlueChip}}) {
    for (int n = e.first; n <= e.last; ++n) {
      // ChipControl(n) maps the chip's number to its Control, so these are the same widgets the
      // layout table names.
      auto* chip = static_cast<ChipWidget*>(Widget(ChipControl(n)));
      EXPECT_EQ(chip->ChipValue(), e.value) << n;
      EXPECT_EQ(chip->ChipType(), e.type) << n;
    }
  }
  // Before any deal every card holds Ace of Clubs, face down and unselected.
  for (int p = 1; p <= 10; ++p) {
    EXPECT_EQ(Card(p)->Card(), TCardValue::Ace);
    EXPECT_EQ(Card(p)->Suit(), TCardSuit::Clubs);
    EXPECT_FALSE(Card(p)->ShowCard());
    EXPECT_FALSE(Card(p)->SelectedCard());
  }
}

// Siblings are painted in their order in children(), later above earlier, so this list is the
// stacking order from bottom to top. LabelChance and CardFocus appear here but have no layout row.
TEST_F(TableLayoutTest, LaterControlsLieAboveEarlierOnes) {
  Create();
  QStringList expected = {"LabelWhoWin"};
  for (int p = 1; p <= 10; ++p) expected << QStringLiteral("Card%1").arg(p);
  expected << "Label1"
           << "LbPlayerName";
  // Chips 11, 21 and 31 are skipped, as in the layout table.
  for (int n = 1; n <= 42; ++n)
    if (n != 11 && n != 21 && n != 31) expected << QStringLiteral("Chip%1").arg(n);
  expected << "LabelComputerMoney"
           << "LabelPotMoney"
           << "LabelPlayerMoney"
           << "LabelScore1"
           << "LabelScore2"
           << "LabelMessg"
           << "LabelChance";
  for (int i = 1; i <= 5; ++i) expected << QStringLiteral("ImgChip%1").arg(i);
  expected << "Panel1"
           << "BtRunGame"
           << "BtDialogFollow"
           << "BtRaise"
           << "EdFollowAmount"
           << "StaticText1"
           << "CardFocus";
  QStringList stacked;
  // Non-widget children such as timers are left out of the list.
  for (QObject* child : Surface()->children())
    if (child->isWidgetType()) stacked << child->objectName();
  EXPECT_EQ(stacked, expected);
  // Where the score label meets the player's first two cards, the label is on top.
  EXPECT_EQ(Surface()->childAt(250, 280)->objectName(), "LabelScore2");
  EXPECT_EQ(Surface()->childAt(250, 281)->objectName(), "Card6");
}

TEST_F(TableLayoutTest, TheTableIs640By446UnderTheMenuBarWhateverItsHeight) {
  TableForm& table = Create();
  table.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
  // A zero height keeps the menu bar's own font; 40 makes the bar taller, which must push the
  // surface down, not squeeze it.
  for (int menuFontHeight : {0, 40}) {
    SCOPED_TRACE(menuFontHeight);
    if (menuFontHeight) {
      QFont large = MenuBar()->font();
      large.setPixelSize(menuFontHeight);
      MenuBar()->setFont(large);
      // The wait lets the font change events be delivered, and activate() makes the layout
      // recompute at once instead of later.
      QTest::qWait(0);
      table.layout()->activate();
    }
    QWidget* area = Surface();
    EXPECT_EQ(area->size(), QSize(640, 446));
    EXPECT_EQ(area->mapTo(&table, QPoint(0, 0)), QPoint(0, MenuBar()->height()));
    EXPECT_EQ(table.size(), QSize(640, MenuBar()->height() + 446));
    // Resized other than by maximizing (a drag on the window's frame), the
    // window goes back to that size.
    const QSize own = table.size();
    // A resize through the window handle, as the window system would make it; qWaitFor polls until
    // the form has restored its own size.
    table.windowHandle()->resize(own + QSize(120, 80));
    EXPECT_TRUE(QTest::qWaitFor([&] { return table.size() == own; }));
    EXPECT_EQ(area->size(), QSize(640, 446));
  }
  const QImage painted = Surface()->grab().toImage();
  // Points two pixels in from opposite corners of the 640x446 surface must show the green felt.
  EXPECT_EQ(QColor(painted.pixel(2, 2)), kGreen);
  EXPECT_EQ(QColor(painted.pixel(637, 443)), kGreen);
}

TEST_F(TableLayoutTest, TheWindowOpensInTheMiddleOfTheScreen) {
  TableForm& table = Open();
  const QPoint middle = table.screen()->availableGeometry().center();
  const QPoint centre = table.frameGeometry().center();
  // A tolerance of one pixel on each axis; frameGeometry includes the title bar, so the whole
  // window is centred, not just its client area.
  EXPECT_LE(std::abs(centre.x() - middle.x()), 1);
  EXPECT_LE(std::abs(centre.y() - middle.y()), 1);
}

TEST_F(TableLayoutTest, TheTitleBarHasTheCaptionAndTheMaximizeButtonOnly) {
  TableForm& table = Create();
  EXPECT_EQ(table.objectName(), "Form1");
  EXPECT_TRUE(table.windowTitle().endsWith("v1.03a"));
  const Qt::WindowFlags flags = table.windowFlags();
  // CustomizeWindowHint switches off the default title-bar buttons, so only the hints set
  // explicitly give buttons.
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
  // (Qt adds the system menu hint to any window with a title-bar button.)
  for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint})
    EXPECT_FALSE(flags & button) << button;
  // A window manager offers the maximize button only to a window that may grow.
  EXPECT_EQ(table.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(TableLayoutTest, Timer1TicksEverySecondFromTheStart) {
  // Built directly instead of through Create; the timer must already be running right after
  // construction, before show or the match start.
  clock = std::make_unique<FixedClock>(kComputerBetsFirst);
  TableForm table(game, registry, host, *clock, player);
  const auto* timer = table.findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 1000);
  EXPECT_TRUE(timer->isActive());
}

// One expected menu entry; radio means the item is checkable, enabled defaults to true.
struct MenuRow {
  QString menu;
  QString name;
  QString caption;  // empty for a separator
  bool enabled = true;
  bool radio = false;
};

TEST_F(TableLayoutTest, TheMenuTreeIsAsCaptioned) {
  Create();
  std::vector<MenuRow> expected = {
      {"Game1", "CutCard", "&Cut 牌", false},
      {"Game1", "N1", ""},
      {"Game1", "PlayerRec", "&Player Record"},
      {"Game1", "HandHistory1", "&Hand History"},
      {"Game1", "Statistics1", "&Statistics"},
      {"Game1", "N2", ""},
      {"Game1", "Exit1", "E&xit"},
      {"Game2", "Mini1", "Mi&nimize"},
      {"Game2", "Max1", "Ma&ximize"},
      {"Game2", "N4", ""},
  };
  // Names append "1" to the music number: n=3 gives "Music31" captioned "Music &3"; item ten,
  // "Music101", is added separately because its marked letter is the 0.
  for (int n = 1; n <= 9; ++n)
    expected.push_back({"Game2", QStringLiteral("Music%1").arg(n) + "1",
                        QStringLiteral("Music &%1").arg(n), true, true});
  expected.push_back({"Game2", "Music101", "Music 1&0", true, true});
  expected.push_back({"Game2", "MusicRandom1", "Music &Random", true, true});
  expected.push_back({"Game2", "NoMusic1", "N&o Music", true, true});
  expected.push_back({"Game2", "N5", ""});
  expected.push_back({"Game2", "ShowChances1", "Show &Chances", true, true});
  expected.push_back({"Game2", "Language1", "&Language / 語言"});
  expected.push_back({"Help1", "HowToPlay1", "&How To Play"});
  expected.push_back({"Help1", "N3", ""});
  expected.push_back({"Help1", "AboutDurorave1", "&About Durorave"});

  EXPECT_EQ(MenuBar()->objectName(), "MainMenu1");
  QStringList menus;
  std::vector<MenuRow> found;
  QActionGroup* radioGroup = nullptr;
  // Walks each top-level menu and records every item, separators included, in the order the menu
  // holds them.
  for (QAction* top : MenuBar()->actions()) {
    QMenu* menu = top->menu();
    ASSERT_NE(menu, nullptr);
    menus << menu->objectName() + " " + menu->title();
    for (QAction* item : menu->actions()) {
      found.push_back({menu->objectName(), item->objectName(),
                       item->isSeparator() ? QString() : item->text(), item->isEnabled(),
                       item->isCheckable()});
      if (item->isCheckable()) {
        // As loaded, before the match start, no checkable item is checked.
        EXPECT_FALSE(item->isChecked()) << item->objectName().toStdString();
        // A switch of its own, not one of the music's radio items.
        if (item->objectName() == QLatin1String("ShowChances1")) continue;
        // The first checkable item's group becomes the reference, and every later radio item must
        // share it.
        if (!radioGroup) radioGroup = item->actionGroup();
        EXPECT_EQ(item->actionGroup(), radioGroup);
      }
    }
  }
  EXPECT_EQ(menus, QStringList({"Game1 &Game", "Game2 &Options", "Help1 &Help"}));
  // Asserted first, so indexing found[i] below stays in bounds.
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name.toStdString());
    EXPECT_EQ(found[i].menu, expected[i].menu);
    EXPECT_EQ(found[i].name, expected[i].name);
    EXPECT_EQ(found[i].caption, expected[i].caption);
    EXPECT_EQ(found[i].enabled, expected[i].enabled);
    EXPECT_EQ(found[i].radio, expected[i].radio);
  }
  ASSERT_NE(radioGroup, nullptr);
  // Twelve radio items: Music 1 to 10, Music Random and No Music. An exclusion policy other than
  // None means checking one unchecks the others.
  EXPECT_EQ(radioGroup->actions().size(), 12);
  EXPECT_NE(radioGroup->exclusionPolicy(), QActionGroup::ExclusionPolicy::None);
}

TEST_F(TableLayoutTest, AcceleratorsAreTheMarkedLetters) {
  Create();
  struct Accelerator {
    MenuItem item;
    QKeySequence keys;
  };
  for (const Accelerator& a : {Accelerator{MenuItem::CutCard, QKeySequence("Alt+C")},
                               Accelerator{MenuItem::HandHistory1, QKeySequence("Alt+H")},
                               Accelerator{MenuItem::Statistics1, QKeySequence("Alt+S")},
                               Accelerator{MenuItem::Exit1, QKeySequence("Alt+X")},
                               Accelerator{MenuItem::Mini1, QKeySequence("Alt+N")},
                               Accelerator{MenuItem::Music101, QKeySequence("Alt+0")},
                               Accelerator{MenuItem::NoMusic1, QKeySequence("Alt+O")},
                               Accelerator{MenuItem::AboutDurorave1, QKeySequence("Alt+A")}}) {
    // QKeySequence::mnemonic reads the letter after '&' and returns Alt plus that key; "Music 1&0"
    // thus gives Alt+0.
    EXPECT_EQ(QKeySequence::mnemonic(Action(a.item)->text()), a.keys) << MenuItemName(a.item);
  }
}

TEST_F(TableLayoutTest, TheMatchStartDealsNothingAndStartsTheMusic) {
  // Open starts the match and shows the window, unlike Create.
  Open();
  for (int p = 1; p <= 10; ++p) {
    EXPECT_TRUE(Shown(CardControl(p)));
    EXPECT_FALSE(FaceUp(p));
  }
  // Chips 41 and 42, the 5000 stack, are hidden while the others show.
  EXPECT_FALSE(Shown(Control::Chip41));
  EXPECT_FALSE(Shown(Control::Chip42));
  EXPECT_FALSE(Shown(Control::LabelPotMoney));
  EXPECT_TRUE(Shown(Control::Chip1));
  EXPECT_EQ(Text(Control::BtRunGame), "開始牌局");
  EXPECT_FALSE(Action(MenuItem::CutCard)->isEnabled());
  EXPECT_TRUE(Action(MenuItem::MusicRandom1)->isChecked());
  // The first tune's item carries a trailing " *" on its caption.
  EXPECT_EQ(Action(MenuItem::Music11)->text(), "Music &1 *");
  ASSERT_FALSE(events.empty());
  // The last recorded media event plays "01.MID"; no error box has been shown.
  EXPECT_EQ(events.back(), Event({{"play", "01.MID"}}));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace durorave::test
