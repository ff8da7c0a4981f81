#pragma once

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

// A button of the table. Its face and text have the table's own colours,
// on which the style's focus outline does not show; it draws a dotted frame
// inside its edge while it has the keyboard focus.
class TableButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The stake box: a white edit box without a frame of its own, which draws a
// navy one inside its edge while it has the keyboard focus, so that the
// focus shows as on the buttons and cards.
class StakeBox : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

 protected:
  void paintEvent(QPaintEvent* event) override;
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
