/*
 * Builds and paints the table's small widgets: labels whose size can follow their caption, a
 * bevelled panel, and buttons, a stake box and a card frame that draw the keyboard focus
 * themselves. The button and stake box take their focus line's width from their own height, so it
 * thickens as the table is enlarged. The card frame instead takes a scale from SetScale and places
 * itself again around its card whenever that scale changes.
 */
#include "ui/table_parts.h"

#include <qdrawutil.h>

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QStringList>
#include <algorithm>

#include "ui/fonts.h"

namespace durorave {

TableLabel::TableLabel(QWidget* parent, const QRect& rect, bool autoSize, Qt::Alignment alignment,
                       const QColor& background, const QColor& text, int fontHeight)
    : QLabel(parent), autoSize_(autoSize) {
  setGeometry(rect);
  setTextFormat(Qt::PlainText);
  // The caption always starts from the top; only the horizontal alignment comes from the caller.
  setAlignment(alignment | Qt::AlignTop);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, background);
  colours.setColor(QPalette::WindowText, text);
  setPalette(colours);
  setFont(TableFont(fontHeight));
  setFocusPolicy(Qt::NoFocus);
}

void TableLabel::SetCaption(const QString& caption) {
  QString shown = caption;
  // Each "\r" becomes a line break, so FitCaption's split and the label's drawing both see one
  // kind of break.
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  setText(shown);
  // simplified() turns the line breaks into single spaces for the spoken name.
  setAccessibleName(shown.simplified());
  FitCaption();
}

void TableLabel::FitCaption() {
  if (!autoSize_) return;
  // The caption's own extent: its widest line by the font's height per line.
  const QFontMetrics metrics(font());
  const QStringList lines = text().split(QLatin1Char('\n'));
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  resize(width, metrics.height() * static_cast<int>(lines.size()));
}

BevelPanel::BevelPanel(QWidget* parent, const QRect& rect, const QColor& face) : QWidget(parent) {
  setGeometry(rect);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, face);
  // The bevels' light and dark edges, taken from the face colour.
  colours.setColor(QPalette::Light, face.lighter(170));
  colours.setColor(QPalette::Dark, face.darker(200));
  colours.setColor(QPalette::Mid, face.darker(150));
  setPalette(colours);
  setFocusPolicy(Qt::NoFocus);
}

void BevelPanel::SetEdgeWidth(int width) {
  edge_ = width;
  update();
}

void BevelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Outer edge lowered, inner edge raised.
  qDrawShadePanel(&painter, rect(), palette(), /*sunken=*/true, edge_);
  // The inner bevel is inset by the edge width so the two bevels sit side by side. With edge 2, a
  // 177 x 137 panel's inner bevel is 173 x 133.
  qDrawShadePanel(&painter, rect().adjusted(edge_, edge_, -edge_, -edge_), palette(),
                  /*sunken=*/false, edge_);
}

namespace {

// A focus frame's line: one pixel at the table's own size (a control 24 or
// 25 pixels high), thicker as the table is enlarged.
qreal FocusLine(const QWidget* control) { return std::max(1, qRound(control->height() / 24.0)); }

}  // namespace

void TableButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  // The line is 1 at height 24 or 25, 2 at height 48, and 3 at height 60.
  const qreal line = FocusLine(this);
  painter.setPen(QPen(palette().color(QPalette::ButtonText), line, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  // With a 1-pixel line the frame sits 3.5 pixels inside the edge; with a 2-pixel line it sits 7
  // pixels inside.
  const qreal inset = 3 * line + line / 2;
  painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

void StakeBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  const qreal line = FocusLine(this);
  painter.setPen(QPen(QColor(0, 0, 128), line));
  painter.setBrush(Qt::NoBrush);
  // The half-line inset keeps the pen's whole width inside the box.
  painter.drawRect(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2));
}

namespace {
constexpr int kFocusMargin = 3;
}

CardFocusFrame::CardFocusFrame(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void CardFocusFrame::Follow(QWidget* card) {
  card_ = card;
  if (!card) {
    hide();
    return;
  }
  // At scale 1 the margin is 3 pixels; at scale 1.5 it is qRound(4.5), which is 5.
  const int margin = qRound(kFocusMargin * scale_);
  setGeometry(card->geometry().adjusted(-margin, -margin, margin, margin));
  // The frame is raised above the card it surrounds; clicks still reach the card, since the
  // constructor makes the frame transparent to the mouse.
  raise();
  show();
}

void CardFocusFrame::SetScale(qreal scale) {
  scale_ = scale;
  // Calling Follow again recomputes the margin from the card's current geometry at the new scale.
  if (card_) Follow(card_);
}

void CardFocusFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const qreal line = 2 * scale_;
  QPen pen(QColor(255, 255, 0), line, Qt::DotLine);
  painter.setPen(pen);
  painter.drawRect(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2));
}

}  // namespace durorave
