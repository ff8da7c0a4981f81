// Shows every card face, the back, selected cards, the five chips with their
// numbers, a chip stack, the chip piles and the lobby picture on the green
// table. With --screenshot FILE it saves what the screen shows and quits.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "ui/card_widget.h"
#include "ui/chip_widget.h"
#include "ui/fonts.h"
#include "ui/lobby_picture.h"
#include "ui/picture_resource.h"

namespace {

using namespace durorave;

constexpr int kMargin = 8;
constexpr int kColumnStep = 76;
constexpr int kRowStep = 102;

CardWidget* PlaceCard(QWidget* table, QPoint where, int value, int suit, bool faceUp,
                      bool selected = false) {
  auto* card = new CardWidget(table);
  card->move(where);
  card->SetCard(static_cast<TCardValue>(value));
  card->SetSuit(static_cast<TCardSuit>(suit));
  card->SetShowCard(faceUp);
  card->SetSelectedCard(selected);
  return card;
}

void PlaceChip(QWidget* table, QPoint where, TChipType type, int value) {
  auto* chip = new ChipWidget(table);
  chip->move(where);
  chip->SetChipType(type);
  chip->SetChipValue(value);
}

void PlaceCaption(QWidget* table, QPoint where, const QString& text) {
  auto* caption = new QLabel(text, table);
  caption->setFont(TableFont(15));
  caption->setStyleSheet(QStringLiteral("color: yellow"));
  caption->move(where);
}

// As the table and the lobby show them: the picture drawn for the screen's
// device pixel ratio, at its logical size.
void PlacePicture(QWidget* table, QPoint where, const QString& name) {
  auto* picture = new QLabel(table);
  picture->setPixmap(QPixmap::fromImage(PictureForScreen(name, table->devicePixelRatio())));
  picture->move(where);
}

// Returns the lowest y in use.
int FillTable(QWidget* table) {
  // The strip's order: a row per suit, Ace to King.
  for (int suit = 0; suit < 4; ++suit) {
    for (int value = 0; value < 13; ++value) {
      PlaceCard(table, {kMargin + value * kColumnStep, kMargin + suit * kRowStep}, value, suit,
                true);
    }
  }
  const int row = kMargin + 4 * kRowStep + 12;
  PlaceCaption(table, {kMargin, row - 20}, QStringLiteral("Back, selected back and face"));
  PlaceCard(table, {kMargin, row}, 0, 0, false);
  PlaceCard(table, {kMargin + kColumnStep, row}, 0, 0, false, true);
  PlaceCard(table, {kMargin + 2 * kColumnStep, row}, 11, 2, true, true);

  PlaceCaption(table, {kMargin + 3 * kColumnStep + 10, row - 20},
               QStringLiteral("Overlapping cards"));
  for (int i = 0; i < 4; ++i) {
    PlaceCard(table, {kMargin + 3 * kColumnStep + 10 + 20 * i, row + 3 * i}, 9 + i, 3, i % 2 == 0);
  }

  const int chipsLeft = kMargin + 6 * kColumnStep;
  PlaceCaption(table, {chipsLeft, row - 20}, QStringLiteral("Chips 籌碼"));
  const struct {
    TChipType type;
    int value;
  } kChips[] = {{TChipType::WhiteChip, 1},
                {TChipType::GreenChip, 10},
                {TChipType::RedChip, 100},
                {TChipType::YellowChip, 1000},
                {TChipType::BlueChip, 5000}};
  for (int i = 0; i < 5; ++i) {
    PlaceChip(table, {chipsLeft + 40 * i, row + 4}, kChips[i].type, kChips[i].value);
  }
  // Stacks as on the table: each chip 8 pixels below the one before.
  for (int stack = 0; stack < 5; ++stack) {
    for (int i = 0; i < 4 - stack % 2; ++i) {
      PlaceChip(table, {chipsLeft + 40 * stack, row + 44 + 8 * i}, kChips[stack].type,
                kChips[stack].value);
    }
  }

  const int pilesLeft = chipsLeft + 5 * 40 + 20;
  PlaceCaption(table, {pilesLeft, row - 20}, QStringLiteral("Chip piles"));
  for (int i = 0; i < 5; ++i) {
    PlacePicture(table, {pilesLeft + 40 * i, row + 40}, QStringLiteral("IMGCHIP%1").arg(i + 1));
  }

  const int lobbyTop = row + kRowStep + 20;
  PlaceCaption(table, {kMargin, lobbyTop}, QStringLiteral("賭神 𠍾 開始牌局 派牌 $5"));
  // The lobby's picture at its layout size, drawn for the screen's pixels.
  const qreal ratio = table->devicePixelRatio();
  QImage lobby = DrawLobbyPicture(QSize(qRound(288 * ratio), qRound(191 * ratio)));
  lobby.setDevicePixelRatio(ratio);
  auto* picture = new QLabel(table);
  picture->setPixmap(QPixmap::fromImage(lobby));
  picture->move(kMargin + 6 * kColumnStep, lobbyTop);
  return lobbyTop + 191;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  const qsizetype shotAt = args.indexOf(QStringLiteral("--screenshot"));
  const QString shotFile = shotAt >= 0 && shotAt + 1 < args.size() ? args[shotAt + 1] : QString();

  QWidget table;
  table.setWindowTitle(QStringLiteral("Durorave cards and chips"));
  QPalette palette = table.palette();
  palette.setColor(QPalette::Window, QColor(0, 128, 0));
  table.setPalette(palette);
  table.setAutoFillBackground(true);
  const int bottom = FillTable(&table);
  table.setFixedSize(kMargin * 2 + 12 * kColumnStep + 71, bottom + kMargin);
  table.show();

  if (!shotFile.isEmpty()) {
    QTimer::singleShot(500, &table, [&] {
      const QPixmap shot = table.screen()->grabWindow(table.winId());
      if (!shot.save(shotFile)) std::fprintf(stderr, "cannot write %s\n", qPrintable(shotFile));
      QApplication::quit();
    });
  }
  return QApplication::exec();
}
