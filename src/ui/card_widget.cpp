#include "ui/card_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/picture_resource.h"

namespace durorave {

namespace {
const QImage& Faces(int scale) { return CachedPicture(QStringLiteral("CARDSET"), scale); }
const QImage& Mask(int scale) { return CachedMonochromePicture(QStringLiteral("CARDMASK"), scale); }
const QImage& Back(int scale) { return CachedPicture(QStringLiteral("CARDBACK"), scale); }
}  // namespace

CardWidget::CardWidget(QWidget* parent) : QWidget(parent) {
  // Loaded now, so that a missing picture fails here and not while painting;
  // a move to a screen of another scale loads that scale's on its first paint.
  const int scale = PictureScaleFor(devicePixelRatio());
  Faces(scale), Mask(scale), Back(scale);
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
//
// On a screen with a device pixel ratio above 1 the surface has more pixels
// than the card has logical ones; the scale-2 pictures are drawn into the
// card's logical rectangle, so that at ratio 2 every device pixel takes its
// own picture pixel and the raster operations work pixel by pixel as at 1.
void CardWidget::paintEvent(QPaintEvent*) {
  const int scale = PictureScaleFor(devicePixelRatio());
  const QRect cell =
      showCard_ ? QRect(static_cast<int>(card_) * kWidth * scale,
                        static_cast<int>(suit_) * kHeight * scale, kWidth * scale, kHeight * scale)
                : QRect(0, 0, kWidth * scale, kHeight * scale);
  const QImage& picture = showCard_ ? Faces(scale) : Back(scale);
  const QImage& mask = Mask(scale);
  const QRect area(0, 0, kWidth, kHeight);

  QPainter painter(this);
  if (!selectedCard_) {
    // Corners keep what lies beneath, the rest turns black, then takes the picture.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(area, mask);
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawImage(area, picture, cell);
  } else {
    // mask AND NOT beneath, then NOT (that OR picture): the picture's
    // negative, with the corners inverted twice back to what lies beneath.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
    painter.drawImage(area, mask);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceAndNotDestination);
    painter.drawImage(area, picture, cell);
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
