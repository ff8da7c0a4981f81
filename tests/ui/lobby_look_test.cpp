// The controls' names, what a screen reader reads for them, and the
// lobby's grid and layout as drawn.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "lobby/lobby_state.h"
#include "lobby_dialogs.h"
#include "lobby_program_fixture.h"
#include "records/player_registry.h"
#include "ui/language.h"
#include "ui/password_prompt_dialog.h"
#include "ui/record_view.h"
#include "ui/registration_dialog.h"

namespace durorave {
namespace {

QString AccessibleName(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

struct NamedControl {
  const char* objectName;
  const char* accessibleName;
};

void ExpectControls(QWidget& window, std::initializer_list<NamedControl> controls) {
  for (const NamedControl& control : controls) {
    auto* widget = window.findChild<QWidget*>(QString::fromLatin1(control.objectName));
    ASSERT_NE(widget, nullptr) << control.objectName;
    EXPECT_EQ(AccessibleName(widget), QString::fromUtf8(control.accessibleName))
        << control.objectName;
  }
}

TEST(ControlNames, LobbyControlsBearTheirNamesAndReadAsTheyShow) {
  LobbyProgram p;
  p.WriteRecordFile({{"ANN", 5, 1, ""}});
  p.lobby.Open();
  ExpectControls(p.lobby, {{"Image1", "賭神"},
                           {"table", "Ranking"},
                           {"Label1", "ANN"},
                           {"BtStart", "Start Game"},
                           {"btNewPlayer", "New Player"},
                           {"BtEndGame", "End Game"}});
}

TEST(ControlNames, RankingCellsReadTheirText) {
  LobbyProgram p;
  p.WriteRecordFile({{"ANN", 5, 1, ""}});
  p.lobby.Open();
  QAccessibleTableInterface* table =
      QAccessible::queryAccessibleInterface(p.Grid())->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->columnDescription(1), "名字");
  EXPECT_EQ(table->rowDescription(1), "賭神");
  const char* expected[][3] = {
      {"級別", "名字", "勝:負"}, {"賭神", "ANN", "5:1"}, {"賭聖", "", "0:0"}};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      EXPECT_EQ(table->cellAt(row, column)->text(QAccessible::Name),
                QString::fromUtf8(expected[row][column]))
          << row << "," << column;
}

TEST(ControlNames, DialogControlsBearTheirNamesAndReadWhatTheyAsk) {
  LobbyDialogs dialogs;
  ExpectControls(
      dialogs.registration,
      {{"StaticText2", "New Player Name"},
       {"EdName", "Name"},
       {"StaticText1",
        "為免不法分子盜用你的名字在賭壇胡作非為，你可以加上密碼保護(要緊記自己的密碼啊！)"},
       {"StaticText3", "Password"},
       {"EdPassword", "Password"},
       {"BtOk", "OK"},
       {"BtCancal", "Cancal"}});
  EXPECT_EQ(dialogs.registration.windowTitle(), "New Player Registry");

  ExpectControls(dialogs.prompt, {{"StaticText1", "請輸入密碼核實身份"},
                                  {"Edit1", "Password"},
                                  {"btOK", "OK"},
                                  {"btCancel", "Cancel"}});
  EXPECT_EQ(dialogs.prompt.windowTitle(), "Password");
}

// Each label's and button's text within its place, and each fixed cell's
// within its column, in both languages.
void ExpectTextsFit(QWidget& window) {
  for (QLabel* label : window.findChildren<QLabel*>()) {
    const QFontMetrics metrics(label->font());
    const QRect needed = metrics.boundingRect(
        QRect(0, 0, label->width(), 1000), label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
    EXPECT_LE(needed.width(), label->width()) << label->text().toStdString();
    EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
  }
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    const QString caption = button->text().remove(QLatin1Char('&'));
    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(caption) + 8, button->width())
        << caption.toStdString();
  }
}

void ExpectFixedCellsFit(QTableWidget& grid) {
  const QFontMetrics metrics(grid.font());
  for (int row = 0; row < grid.rowCount(); ++row) {
    for (int column = 0; column < grid.columnCount(); ++column) {
      if (row != 0 && column != 0) continue;
      EXPECT_LE(metrics.horizontalAdvance(grid.item(row, column)->text()), grid.columnWidth(column))
          << grid.item(row, column)->text().toStdString();
    }
  }
}

TEST(LobbyLook, TextsFitTheirPlacesInBothLanguages) {
  for (const Language& language : {LanguageCoded("en"), kSourceLanguage}) {
    UseLanguage(language);
    LobbyDialogs dialogs;
    ExpectTextsFit(dialogs.registration);
    ExpectTextsFit(dialogs.prompt);
    LobbyProgram p;
    p.lobby.Open();
    ExpectTextsFit(p.lobby);
    ExpectFixedCellsFit(*p.Grid());
    RecordView view(RecordViewRanking(p.registry));
    ExpectTextsFit(view);
    ExpectFixedCellsFit(*view.findChild<QTableWidget*>());
  }
}

TEST(ControlNames, DefaultButtonsAndAccelerators) {
  LobbyProgram p;
  p.lobby.Open();
  EXPECT_TRUE(p.Button("BtStart")->isDefault());
  EXPECT_EQ(p.Button("BtStart")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
  EXPECT_EQ(p.Button("btNewPlayer")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_N));
  EXPECT_EQ(p.Button("BtEndGame")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_E));

  LobbyDialogs dialogs;
  EXPECT_TRUE(dialogs.registration.findChild<QPushButton*>("BtOk")->isDefault());
  EXPECT_TRUE(dialogs.prompt.findChild<QPushButton*>("btOK")->isDefault());
  EXPECT_FALSE(dialogs.prompt.windowFlags() & Qt::WindowCloseButtonHint)
      << "the prompt has no close box";
}

TEST(LobbyLook, TheWindowFillsTheScreenWithoutABorder) {
  LobbyProgram p;
  p.lobby.Open();
  EXPECT_TRUE(p.lobby.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(p.lobby.geometry(), p.lobby.screen()->geometry());
  EXPECT_EQ(p.lobby.windowTitle(), "Player Record");
  EXPECT_EQ(p.lobby.findChild<QWidget*>("Image1")->geometry(), p.lobby.rect())
      << "the picture is stretched over the whole window";
}

TEST(LobbyLook, TheGridHasItsSizesAndNoScrollBarsOrHeaders) {
  LobbyProgram p;
  p.lobby.Open();
  QTableWidget* grid = p.Grid();
  EXPECT_EQ(grid->geometry(), QRect(14, 1, 219, 192));
  EXPECT_EQ(grid->rowCount(), 10);
  EXPECT_EQ(grid->columnCount(), 3);
  EXPECT_EQ(grid->columnWidth(0), 35);
  EXPECT_EQ(grid->columnWidth(1), 124);
  EXPECT_EQ(grid->columnWidth(2), 56);
  for (int row = 0; row < 10; ++row) EXPECT_EQ(grid->rowHeight(row), 18);
  EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
  EXPECT_FALSE(grid->horizontalHeader()->isVisible());
  EXPECT_FALSE(grid->verticalHeader()->isVisible());
  EXPECT_EQ(grid->frameShape(), QFrame::NoFrame);
  EXPECT_TRUE(grid->font().fixedPitch());
}

// The colour a cell is filled with, read beside its lines and text.
QRgb CellColour(const QImage& image, QTableWidget* grid, int row, int column) {
  const QRect cell = grid->visualItemRect(grid->item(row, column));
  return image.pixel(grid->viewport()->mapTo(grid, cell.topLeft() + QPoint(1, 1)));
}

TEST(LobbyLook, CellsAreGreenFixedCellsTealAndTheChosenRowHighlighted) {
  LobbyProgram p;
  p.WriteRecordFile({{"ANN", 5, 1, ""}, {"BOB", 2, 2, ""}});
  p.lobby.Open();
  QTableWidget* grid = p.Grid();
  const QImage image = grid->grab().toImage();
  const QRgb green = qRgb(0, 128, 0), teal = qRgb(0, 128, 128), navy = qRgb(0, 0, 128);
  EXPECT_EQ(CellColour(image, grid, 0, 0), teal);
  EXPECT_EQ(CellColour(image, grid, 0, 2), teal);
  EXPECT_EQ(CellColour(image, grid, 5, 0), teal);
  EXPECT_EQ(CellColour(image, grid, 5, 1), green);
  EXPECT_EQ(CellColour(image, grid, 5, 2), green);
  EXPECT_EQ(CellColour(image, grid, 1, 0), teal) << "the title stays teal in the chosen row";
  EXPECT_EQ(CellColour(image, grid, 1, 1), navy);
  EXPECT_EQ(CellColour(image, grid, 1, 2), navy);
  for (int row = 0; row < 10; ++row)
    EXPECT_EQ(grid->item(row, 1)->foreground().color(), QColor(192, 192, 192)) << row;
}

TEST(LobbyLook, TheNameLabelAndTheButtonsKeepTheirSizesAndTheirPlacesToEachOther) {
  LobbyProgram p;
  p.lobby.Open();
  const QRect start = p.Button("BtStart")->geometry();
  const QRect end = p.Button("BtEndGame")->geometry();
  const QRect label = p.lobby.findChild<QLabel*>("Label1")->geometry();
  EXPECT_EQ(start.size(), QSize(83, 25));
  EXPECT_EQ(end.size(), QSize(81, 25));
  EXPECT_EQ(label.size(), QSize(177, 20));
  EXPECT_EQ(end.topLeft(), start.topLeft() + QPoint(0, 112));
  EXPECT_EQ(label.topLeft(), start.topLeft() - QPoint(48, 24));
  EXPECT_EQ(p.Button("btNewPlayer")->geometry(), QRect(14, 193, 219, 24));
}

// The lobby on the screen the test runs on (CMakeLists: the offscreen
// platform's 800 x 800 and 1366 x 768, 1920 x 1080 and 3840 x 2160 as 1920 x 1080 at
// a pixel ratio of 2): the picture fills the screen, and its controls grow
// with it by one scale that fits the layout's 800 x 600 screen into it, the
// buttons and the name staying where the picture has room for them; every
// font grown as much (crisp), every text inside its control in both
// languages.
TEST(LobbyScale, TheControlsGrowWithThePictureAsTheLayoutHasThem) {
  struct Layout {
    QSize screen;
    int buttonFont, nameFont;
    QRect grid, newPlayer, language, name, start, end;
  };
  const Layout layouts[] = {
      {{800, 800},
       13,
       16,
       {14, 1, 219, 192},
       {14, 193, 219, 24},
       {14, 221, 120, 22},
       {582, 440, 177, 20},
       {630, 464, 83, 25},
       {630, 576, 81, 25}},
      {{1366, 768},
       17,
       20,
       {18, 1, 280, 246},
       {18, 247, 280, 31},
       {18, 283, 154, 28},
       {1014, 415, 226, 25},
       {1075, 445, 106, 32},
       {1075, 589, 104, 32}},
      {{1920, 1080},
       23,
       29,
       {25, 2, 394, 345},
       {25, 347, 394, 44},
       {25, 398, 216, 39},
       {1426, 583, 318, 36},
       {1512, 626, 149, 45},
       {1512, 828, 146, 45}},
  };
  for (const Language& language : {LanguageCoded("en"), kSourceLanguage}) {
    UseLanguage(language);
    LobbyProgram p;
    p.WriteRecordFile({{"Ann Lee", 7, 5, ""}, {"WWWWWWWWWWWW", 1000, 999, ""}});
    p.lobby.Open();
    const QScreen* screen = p.lobby.screen();
    const auto layout = std::find_if(std::begin(layouts), std::end(layouts), [&](const Layout& l) {
      return l.screen == screen->geometry().size();
    });
    ASSERT_NE(layout, std::end(layouts)) << "no layout for this screen";
    SCOPED_TRACE(std::string(language.Code) + " on " + std::to_string(screen->geometry().width()) +
                 " x " + std::to_string(screen->geometry().height()) + " at a ratio of " +
                 std::to_string(screen->devicePixelRatio()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.lobby.size() == layout->screen; }));
    EXPECT_EQ(p.lobby.findChild<QWidget*>("Image1")->geometry(), p.lobby.rect());

    auto* box = p.lobby.findChild<QComboBox*>("CbLanguage");
    ASSERT_NE(box, nullptr);
    auto* label = p.lobby.findChild<QLabel*>("Label1");
    const std::pair<QWidget*, QRect> places[] = {{p.Grid(), layout->grid},
                                                 {p.Button("btNewPlayer"), layout->newPlayer},
                                                 {box, layout->language},
                                                 {label, layout->name},
                                                 {p.Button("BtStart"), layout->start},
                                                 {p.Button("BtEndGame"), layout->end}};
    for (const auto& [control, place] : places)
      EXPECT_EQ(control->geometry(), place) << control->objectName().toStdString();
    for (QWidget* control :
         {static_cast<QWidget*>(p.Button("btNewPlayer")), static_cast<QWidget*>(box),
          static_cast<QWidget*>(p.Button("BtStart")), static_cast<QWidget*>(p.Button("BtEndGame"))})
      EXPECT_EQ(control->font().pixelSize(), layout->buttonFont)
          << control->objectName().toStdString();
    EXPECT_EQ(label->font().pixelSize(), layout->nameFont);
    EXPECT_EQ(p.Grid()->font().pixelSize(), layout->buttonFont);
    // The grid's columns and rows fill it as at the layout's size.
    const int scaledWidth =
        p.Grid()->columnWidth(0) + p.Grid()->columnWidth(1) + p.Grid()->columnWidth(2);
    EXPECT_NEAR(scaledWidth * 219.0 / 215, layout->grid.width(), 2);
    EXPECT_LE(10 * p.Grid()->rowHeight(0), layout->grid.height());
    ExpectTextsFit(p.lobby);
    ExpectFixedCellsFit(*p.Grid());
    EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->currentText()) + 24, box->width());

    // Drawn at the screen's own pixels: the grown name is as sharp as at the
    // layout's size, not a small picture enlarged.
    const QImage shot = p.lobby.grab().toImage();
    EXPECT_EQ(shot.size(), layout->screen * screen->devicePixelRatio());
  }
  UseLanguage(kSourceLanguage);
}

}  // namespace
}  // namespace durorave
