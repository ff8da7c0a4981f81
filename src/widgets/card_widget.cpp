#include "widgets/card_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "resources/picture_resource.h"

namespace durorave {

struct TCard::Pictures {
  QImage faces = LoadPicture(QStringLiteral("CARDSET"));
  QImage mask = LoadMonochromePicture(QStringLiteral("CARDMASK"));
  QImage back = LoadPicture(QStringLiteral("CARDBACK"));
};

int TCard::instanceCount_ = 0;
std::unique_ptr<TCard::Pictures> TCard::pictures_;

TCard::TCard(QWidget* parent) : QWidget(parent) {
  if (instanceCount_ < 1) pictures_ = std::make_unique<Pictures>();
  ++instanceCount_;
  // A fixed size holds for resize(), setGeometry() and layouts alike.
  setFixedSize(kWidth, kHeight);
}

TCard::~TCard() {
  --instanceCount_;
  if (instanceCount_ < 1) pictures_.reset();
}

bool TCard::PicturesLoaded() { return pictures_ != nullptr; }

void TCard::SetCard(TCardValue card) {
  card_ = card;
  if (showCard_) repaint();
}

void TCard::SetSuit(TCardSuit suit) {
  suit_ = suit;
  if (showCard_) repaint();
}

void TCard::SetShowCard(bool show) {
  if (show == showCard_) return;
  showCard_ = show;
  repaint();
}

void TCard::SetSelectedCard(bool selected) {
  if (selected == selectedCard_) return;
  selectedCard_ = selected;
  repaint();
}

void TCard::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
}

// Window-less drawing. The card is a non-native child that does not claim to
// be opaque, so before this runs Qt has painted the parent's background and
// every sibling below the card into the same surface, and paints the siblings
// above it afterwards. The painter's destination therefore already holds what
// lies beneath the card: the raster operations below combine with it in
// place, which gives exactly the composite of copying it into a work buffer,
// masking, combining the picture and copying the buffer back. The surface
// reaches the screen in one flush, so a card never shows half drawn.
void TCard::paintEvent(QPaintEvent*) {
  const QRect cell = showCard_ ? QRect(static_cast<int>(card_) * kWidth,
                                       static_cast<int>(suit_) * kHeight, kWidth, kHeight)
                               : QRect(0, 0, kWidth, kHeight);
  const QImage& picture = showCard_ ? pictures_->faces : pictures_->back;

  QPainter painter(this);
  if (!selectedCard_) {
    // Corners keep what lies beneath, the rest turns black, then takes the picture.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(0, 0, pictures_->mask);
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawImage(QPoint(0, 0), picture, cell);
  } else {
    // mask AND NOT beneath, then NOT (that OR picture): the picture's
    // negative, with the corners inverted twice back to what lies beneath.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
    painter.drawImage(0, 0, pictures_->mask);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceAndNotDestination);
    painter.drawImage(QPoint(0, 0), picture, cell);
  }
}

void TCard::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void TCard::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

}  // namespace durorave
