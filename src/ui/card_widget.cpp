#include "ui/card_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/picture_resource.h"

namespace durorave {

namespace {
const QImage& Faces() { return CachedPicture(QStringLiteral("CARDSET")); }
const QImage& Mask() { return CachedMonochromePicture(QStringLiteral("CARDMASK")); }
const QImage& Back() { return CachedPicture(QStringLiteral("CARDBACK")); }
}  // namespace

CardWidget::CardWidget(QWidget* parent) : QWidget(parent) {
  // Loaded now, so that a missing picture fails here and not while painting.
  Faces(), Mask(), Back();
  // A fixed size holds for resize(), setGeometry() and layouts alike.
  setFixedSize(kWidth, kHeight);
}

CardWidget::~CardWidget() = default;

void CardWidget::SetCard(TCardValue card) {
  card_ = card;
  if (showCard_) update();
}

void CardWidget::SetSuit(TCardSuit suit) {
  suit_ = suit;
  if (showCard_) update();
}

void CardWidget::SetShowCard(bool show) {
  if (show == showCard_) return;
  showCard_ = show;
  update();
}

void CardWidget::SetSelectedCard(bool selected) {
  if (selected == selectedCard_) return;
  selectedCard_ = selected;
  update();
}

// Window-less drawing. The card is a non-native child that does not claim to
// be opaque, so before this runs Qt has painted the parent's background and
// every sibling below the card into the same surface, and paints the siblings
// above it afterwards. The painter's destination therefore already holds what
// lies beneath the card: the raster operations below combine with it in
// place, which gives exactly the composite of copying it into a work buffer,
// masking, combining the picture and copying the buffer back. The surface
// reaches the screen in one flush, so a card never shows half drawn.
void CardWidget::paintEvent(QPaintEvent*) {
  const QRect cell = showCard_ ? QRect(static_cast<int>(card_) * kWidth,
                                       static_cast<int>(suit_) * kHeight, kWidth, kHeight)
                               : QRect(0, 0, kWidth, kHeight);
  const QImage& picture = showCard_ ? Faces() : Back();

  QPainter painter(this);
  if (!selectedCard_) {
    // Corners keep what lies beneath, the rest turns black, then takes the picture.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(0, 0, Mask());
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawImage(QPoint(0, 0), picture, cell);
  } else {
    // mask AND NOT beneath, then NOT (that OR picture): the picture's
    // negative, with the corners inverted twice back to what lies beneath.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
    painter.drawImage(0, 0, Mask());
    painter.setCompositionMode(QPainter::RasterOp_NotSourceAndNotDestination);
    painter.drawImage(QPoint(0, 0), picture, cell);
  }
}

void CardWidget::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void CardWidget::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

}  // namespace durorave
