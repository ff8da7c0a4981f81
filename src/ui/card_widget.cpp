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
  // Both scales are checked now, so that a missing picture fails here and
  // not while painting on a screen or a maximized table that needs the other.
  for (int scale : {1, 2})
    for (const char* name : {"CARDSET", "CARDMASK", "CARDBACK"}) CheckPicture(name, scale);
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
// lies beneath the card: the shaped picture is laid over it in place, which
// gives exactly the composite of copying it into a work buffer, masking,
// combining the picture and copying the buffer back. The surface reaches the
// screen in one flush, so a card never shows half drawn.
//
// On a screen with a device pixel ratio above 1 the surface has more pixels
// than the card has logical ones; the scale-2 pictures are drawn into the
// card's logical rectangle, so that at ratio 2 every device pixel takes its
// own picture pixel, as at 1.
void CardWidget::paintEvent(QPaintEvent*) {
  if (size() != QSize(kWidth, kHeight)) {
    PaintEnlarged();
    return;
  }
  const int scale = PictureScaleFor(devicePixelRatio());
  const QRect cell =
      showCard_ ? QRect(static_cast<int>(card_) * kWidth * scale,
                        static_cast<int>(suit_) * kHeight * scale, kWidth * scale, kHeight * scale)
                : QRect(0, 0, kWidth * scale, kHeight * scale);
  // The corners keep what lies beneath; a selected card shows its negative.
  const QImage& picture =
      CachedShapedPicture(showCard_ ? QStringLiteral("CARDSET") : QStringLiteral("CARDBACK"),
                          QStringLiteral("CARDMASK"), scale, selectedCard_);
  // In two halves: Qt's raster engine hands a blend of more rows than that
  // to its thread pool, and waking its threads costs more than the blend.
  QPainter painter(this);
  const int half = kHeight / 2;
  painter.drawImage(QRect(0, 0, kWidth, half), picture,
                    QRect(cell.left(), cell.top(), cell.width(), half * scale));
  painter.drawImage(
      QRect(0, half, kWidth, kHeight - half), picture,
      QRect(cell.left(), cell.top() + half * scale, cell.width(), (kHeight - half) * scale));
}

// An enlarged card (a maximized table) has no pixel-for-pixel picture: the
// picture and its shape are smoothed to the card's size in device pixels and
// laid over what lies beneath, the shape's edge blended rather than stepped.
// The negative is the same picture inverted inside the same shape.
void CardWidget::PaintEnlarged() {
  const qreal ratio = devicePixelRatio();
  const QSize device(qRound(width() * ratio), qRound(height() * ratio));
  const CardLook look{showCard_, selectedCard_, card_, suit_, device};
  if (enlarged_.isNull() || !(look == enlargedLook_)) {
    const int scale = PictureScaleFor(ratio * width() / kWidth);
    const QRect cell = showCard_ ? QRect(static_cast<int>(card_) * kWidth * scale,
                                         static_cast<int>(suit_) * kHeight * scale, kWidth * scale,
                                         kHeight * scale)
                                 : QRect(0, 0, kWidth * scale, kHeight * scale);
    const QImage& picture = showCard_ ? Faces(scale) : Back(scale);
    QImage shape = Mask(scale).convertToFormat(QImage::Format_Grayscale8);
    // The mask is white where the card is not.
    shape.invertPixels();
    enlarged_ = picture.copy(cell)
                    .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32);
    if (selectedCard_) enlarged_.invertPixels(QImage::InvertRgb);
    // In plain pixels while the shape is applied: the ratio a picture takes
    // from its name would scale the shape as it is painted in.
    enlarged_.setDevicePixelRatio(1);
    enlarged_.setAlphaChannel(
        shape.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    enlarged_.setDevicePixelRatio(ratio);
    enlargedLook_ = look;
  }
  QPainter painter(this);
  painter.drawImage(QRectF(rect()), enlarged_);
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
