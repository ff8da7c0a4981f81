// The maximized table: drawn larger by one uniform scale that fits the
// screen, centred, with the mouse and the keyboard landing where things are
// drawn, and back to the exact picture of the table's own size on restoring.
// Run on the default offscreen screen and on 1920 x 1080 ones (CMakeLists).
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "table_harness.h"
#include "ui/card_widget.h"
#include "ui/picture_resource.h"
#include "ui/scaling_table_area.h"

namespace durorave::test {
namespace {

// Where the table was before maximizing: every control's rectangle.
std::map<QString, QRect> Rectangles(QWidget* area) {
  std::map<QString, QRect> rects;
  for (QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    rects[child->objectName()] = child->geometry();
  return rects;
}

// The mean difference per colour channel (0..255) of two pictures inside a
// rectangle.
double MeanDifference(const QImage& a, const QImage& b, const QRect& rect) {
  double sum = 0;
  for (int row = rect.top(); row <= rect.bottom(); ++row) {
    for (int column = rect.left(); column <= rect.right(); ++column) {
      const QRgb p = a.pixel(column, row);
      const QRgb q = b.pixel(column, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
  }
  return sum / (3.0 * rect.width() * rect.height());
}

struct Difference {
  double meanPerChannel;     // 0..255
  double differingFraction;  // of pixels with a channel off by more than 48
};

Difference Compare(const QImage& a, const QImage& b) {
  double sum = 0;
  long differing = 0;
  for (int row = 0; row < a.height(); ++row) {
    for (int column = 0; column < a.width(); ++column) {
      const QRgb p = a.pixel(column, row);
      const QRgb q = b.pixel(column, row);
      const int dr = std::abs(qRed(p) - qRed(q));
      const int dg = std::abs(qGreen(p) - qGreen(q));
      const int db = std::abs(qBlue(p) - qBlue(q));
      sum += dr + dg + db;
      if (std::max({dr, dg, db}) > 48) ++differing;
    }
  }
  const double pixels = static_cast<double>(a.width()) * a.height();
  return {sum / (3 * pixels), differing / pixels};
}

class TableScaleTest : public TableWindowTest {
 protected:
  // Maximized through the menu; true once the table has been scaled to fit.
  bool Maximize() {
    Choose(MenuItem::Max1);
    // The platform resizes the window later, to a screen wider than the table.
    const bool wider = QTest::qWaitFor([this] { return form->width() > 640; });
    Q_UNUSED(wider);
    return Felt()->Scale() == Expected();
  }

  // The largest scale at which the table fits the maximized window under
  // its menu bar, and never below 1.
  qreal Expected() const {
    const QSize room = form->size() - QSize(0, MenuBar()->height());
    return std::max<qreal>(1, std::min(room.width() / 640.0, room.height() / 446.0));
  }

  // A real click on the window, at the middle of where the layout puts the
  // control, scaled: Qt finds the widget under the pointer itself.
  void ClickDrawn(Control control, const QRect& logical) {
    const qreal scale = Felt()->Scale();
    const QPoint inArea(qRound(logical.center().x() * scale), qRound(logical.center().y() * scale));
    const QPoint inWindow = Surface()->mapTo(form.get(), inArea);
    SCOPED_TRACE(Widget(control)->objectName().toStdString());
    ASSERT_EQ(form->childAt(inWindow), Widget(control));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
  }

  // The first round dealt: the computer's bet waits for the player's say.
  void DealFirstRound() {
    Click(Control::BtRunGame);
    Click(Control::BtRunGame);
    ASSERT_TRUE(Shown(Control::BtDialogFollow));
  }
};

const QRect kBtRunGame(456, 224, 145, 25);
const QRect kEdFollowAmount(544, 184, 57, 24);
const QRect kCard6(213, 280, 71, 96);

TEST_F(TableScaleTest, TheTableFillsTheScreenCentredByOneScale) {
  Open();
  const auto before = Rectangles(Surface());
  ASSERT_TRUE(Maximize());
  const qreal scale = Felt()->Scale();
  RecordProperty("scale", QString::number(scale).toStdString());
  RecordProperty("ratio", QString::number(form->devicePixelRatio()).toStdString());
  QWidget* area = Surface();
  EXPECT_EQ(area->size(), QSize(qRound(640 * scale), qRound(446 * scale)));
  // Centred on the felt below the menu bar.
  const QPoint offset = area->mapTo(form.get(), QPoint(0, 0));
  const int spareAcross = form->width() - area->width();
  const int spareDown = form->height() - MenuBar()->height() - area->height();
  EXPECT_LE(std::abs(offset.x() - spareAcross / 2), 1);
  EXPECT_LE(std::abs(offset.y() - MenuBar()->height() - spareDown / 2), 1);
  // Every control where the layout puts it, times the scale, to the pixel;
  // an automatic-size label only where it starts.
  for (const auto& [name, rect] : before) {
    if (name == "CardFocus") continue;
    SCOPED_TRACE(name.toStdString());
    const QRect now = area->findChild<QWidget*>(name)->geometry();
    EXPECT_LE(std::abs(now.left() - rect.left() * scale), 0.5);
    EXPECT_LE(std::abs(now.top() - rect.top() * scale), 0.5);
    if (name != "Label1" && name != "LbPlayerName" && name != "LabelComputerMoney" &&
        name != "LabelPotMoney") {
      EXPECT_LE(std::abs(now.width() - rect.width() * scale), 1);
      EXPECT_LE(std::abs(now.height() - rect.height() * scale), 1);
    }
  }
  // Texts are drawn in fonts grown by the same scale.
  EXPECT_EQ(Widget(Control::LabelMessg)->font().pixelSize(), qRound(16 * scale));
  EXPECT_EQ(Widget(Control::LabelScore1)->font().pixelSize(), qRound(12 * scale));
  EXPECT_EQ(Widget(Control::BtRunGame)->font().pixelSize(), qRound(16 * scale));
}

TEST_F(TableScaleTest, AClickWhereTheMainButtonIsDrawnDeals) {
  Open();
  ASSERT_TRUE(Maximize());
  ClickDrawn(Control::BtRunGame, kBtRunGame);
  EXPECT_EQ(Text(Control::BtRunGame), "派牌 $5");
  ClickDrawn(Control::BtRunGame, kBtRunGame);
  EXPECT_TRUE(Shown(Control::Card2));
  // The player's hole card turns where it is drawn.
  ClickDrawn(Control::Card6, kCard6);
  EXPECT_TRUE(FaceUp(6));
}

TEST_F(TableScaleTest, TheStakeBoxTakesTypingAndEnterWhereItIsDrawn) {
  Open(kPlayerSaysAndComputerFollows);
  ASSERT_TRUE(Maximize());
  ClickDrawn(Control::BtRunGame, kBtRunGame);
  ClickDrawn(Control::BtRunGame, kBtRunGame);
  ASSERT_TRUE(Shown(Control::BtRaise));
  ASSERT_FALSE(Shown(Control::BtDialogFollow));
  ClickDrawn(Control::EdFollowAmount, kEdFollowAmount);
  EXPECT_EQ(QApplication::focusWidget(), Widget(Control::EdFollowAmount));
  QTest::keyClicks(QApplication::focusWidget(), "123456");
  EXPECT_EQ(Text(Control::EdFollowAmount), "12345");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), "10");
  EXPECT_EQ(Text(Control::EdFollowAmount), "10");
  PressEnter();
  // The stake was made and answered: the next card is dealt.
  EXPECT_TRUE(Shown(Control::Card3));
}

TEST_F(TableScaleTest, TheFocusFrameAndNewCaptionsFollowTheScale) {
  Open();
  DealFirstRound();
  QWidget* frame = Surface()->findChild<QWidget*>("CardFocus");
  Widget(Control::Card6)->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(Maximize());
  const qreal scale = Felt()->Scale();
  // The frame already shown grows with the card it surrounds.
  const QRect card = Widget(Control::Card6)->geometry();
  const int margin = qRound(3 * scale);
  EXPECT_EQ(frame->geometry(), card.adjusted(-margin, -margin, margin, margin));
  // A caption set while enlarged sizes its label in the enlarged font, and
  // back at the table's own size in the font of that size.
  TableDisplay renamed = form->Shown();
  renamed[Control::LbPlayerName].Text = Plain("A longer name");
  form->Render(renamed);
  QWidget* label = Widget(Control::LbPlayerName);
  EXPECT_EQ(label->width(), QFontMetrics(label->font()).horizontalAdvance("A longer name"));
  EXPECT_EQ(label->font().pixelSize(), qRound(16 * scale));
  form->SetMaximized(false);
  ASSERT_TRUE(QTest::qWaitFor([this] { return form->width() == 640; }));
  EXPECT_EQ(label->font().pixelSize(), 16);
  EXPECT_EQ(label->geometry(),
            QRect(272, 384, QFontMetrics(label->font()).horizontalAdvance("A longer name"),
                  QFontMetrics(label->font()).height()));
  EXPECT_EQ(frame->geometry(), QRect(210, 277, 77, 102));
}

struct PictureCase {
  const char* name;
  bool dealt;
};

class TableScalePictureTest : public TableScaleTest,
                              public ::testing::WithParamInterface<PictureCase> {};

// The enlarged table looks like the table of its own size enlarged: the
// same things in the same places and colours. Texts are drawn afresh at the
// larger size and the cards and chips come from the finer artwork, so edges
// differ; the card back's finer weave differs as a whole, so a face-down
// card is held to the finer picture itself. A control that is misplaced,
// missing or of another colour does not stay within these bounds: one card
// alone covers 2.4 % of the table.
TEST_P(TableScalePictureTest, LooksLikeTheTableEnlarged) {
  Open();
  if (GetParam().dealt) DealFirstRound();
  const QImage normal = Surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_TRUE(Maximize());
  if (Felt()->Scale() == 1) GTEST_SKIP() << "the screen is no larger than the table";
  const QImage enlarged = Surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage expected = normal.scaled(enlarged.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage back = CachedPicture("CARDBACK", 2);
  // The grabs are in the screen's device pixels.
  const qreal ratio = form->devicePixelRatio();
  for (int p = 1; p <= 10; ++p) {
    const CardWidget* card = Card(p);
    if (card->isHidden() || card->ShowCard()) continue;
    SCOPED_TRACE(p);
    const QRect where(card->pos() * ratio, card->size() * ratio);
    // Inside the rounded corners.
    const int inset = qRound(4 * Felt()->Scale() * ratio);
    const QRect inside = QRect(QPoint(0, 0), where.size()).adjusted(inset, inset, -inset, -inset);
    const QImage drawn = enlarged.copy(where);
    const QImage finer = back.scaled(where.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    // On a fractional ratio the card may start on the device pixel before.
    double nearest = MeanDifference(drawn, finer, inside);
    for (const QPoint step : {QPoint(-1, 0), QPoint(0, -1), QPoint(-1, -1)})
      nearest =
          std::min(nearest, MeanDifference(enlarged.copy(where.translated(step)), finer, inside));
    EXPECT_LT(nearest, 4.0);
    // Left out of the comparison with the enlarged table.
    for (int y = where.top(); y <= where.bottom(); ++y)
      for (int x = where.left(); x <= where.right(); ++x)
        expected.setPixel(x, y, enlarged.pixel(x, y));
  }
  const Difference difference = Compare(enlarged, expected);
  // Measured: at most 2.4 and 2.6 % at the scales of 800 x 600 and
  // 1920 x 1080 screens; a face-up card lost adds about 5 and 2.4 %.
  EXPECT_LT(difference.meanPerChannel, 4.0);
  EXPECT_LT(difference.differingFraction, 0.04);
}

// Restored, the table is again exactly as it was before it was maximized.
TEST_P(TableScalePictureTest, RestoringGivesBackTheExactTable) {
  Open();
  if (GetParam().dealt) DealFirstRound();
  const QImage normal = Surface()->grab().toImage();
  const auto before = Rectangles(Surface());
  const QSize window = form->size();
  ASSERT_TRUE(Maximize());
  form->SetMaximized(false);
  ASSERT_TRUE(QTest::qWaitFor([this, window] { return form->size() == window; }));
  EXPECT_EQ(Felt()->Scale(), 1);
  EXPECT_EQ(Rectangles(Surface()), before);
  const QImage again = Surface()->grab().toImage();
  EXPECT_TRUE(again == normal);
}

// The title bar's maximize button: the window manager maximizes the window
// and the platform reports the new state. The table scales exactly as
// Options → Maximize has it, and restored it is the exact table again.
TEST_P(TableScalePictureTest, TheMaximizeButtonScalesAsTheMenuDoes) {
  Open();
  if (GetParam().dealt) DealFirstRound();
  const QImage normal = Surface()->grab().toImage();
  const QSize window = form->size();
  ASSERT_TRUE(Maximize());
  const auto byMenu = Rectangles(Surface());
  const QImage menuPicture = Surface()->grab().toImage();
  form->SetMaximized(false);
  ASSERT_TRUE(QTest::qWaitFor([this, window] { return form->size() == window; }));

  form->windowHandle()->setWindowStates(Qt::WindowMaximized);
  ASSERT_TRUE(QTest::qWaitFor([this] { return form->width() > 640; }));
  QTest::qWait(0);
  EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(Felt()->Scale(), Expected());
  EXPECT_EQ(Rectangles(Surface()), byMenu);
  EXPECT_TRUE(Surface()->grab().toImage() == menuPicture);

  form->windowHandle()->setWindowStates(Qt::WindowNoState);
  ASSERT_TRUE(QTest::qWaitFor([this, window] { return form->size() == window; }));
  EXPECT_EQ(Felt()->Scale(), 1);
  EXPECT_TRUE(Surface()->grab().toImage() == normal);
}

INSTANTIATE_TEST_SUITE_P(Moments, TableScalePictureTest,
                         ::testing::Values(PictureCase{"AtTheStart", false},
                                           PictureCase{"MidRound", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace durorave::test
