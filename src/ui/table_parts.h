#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>

namespace durorave {

// A label of the table: its background filled, its caption drawn from the
// top, one line per line break, left or centred. A label with automatic size
// takes the size of its caption; the others keep their rectangle.
class TableLabel : public QLabel {
  Q_OBJECT

 public:
  TableLabel(QWidget* parent, const QRect& rect, bool autoSize, Qt::Alignment alignment,
             const QColor& background, const QColor& text, int fontHeight);

  bool AutoSize() const { return autoSize_; }
  // Sets the caption (line breaks as "\r" or "\n"), the spoken name with it,
  // and the size when it follows the caption.
  void SetCaption(const QString& caption);
  // With automatic size, takes the size of the caption in the current font.
  void FitCaption();

 private:
  bool autoSize_;
};

// The sunken frame with a raised inner edge that holds the betting buttons.
class BevelPanel : public QWidget {
  Q_OBJECT

 public:
  BevelPanel(QWidget* parent, const QRect& rect, const QColor& face);
  // Each bevel's width in pixels, 1 unless the table is enlarged.
  void SetEdgeWidth(int width);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int edge_ = 1;
};

// A frame drawn around the card that has the keyboard focus; the card
// itself draws none. Clicks pass through it.
class CardFocusFrame : public QWidget {
  Q_OBJECT

 public:
  explicit CardFocusFrame(QWidget* parent);
  // Surrounds card, or hides when card is null.
  void Follow(QWidget* card);
  // The frame's margin and line grow with an enlarged table.
  void SetScale(qreal scale);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* card_ = nullptr;
  qreal scale_ = 1;
};

}  // namespace durorave
